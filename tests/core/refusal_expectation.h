// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A refused calculation shows exactly one confirmation message and then moves
// the focus to the list at fault; nothing else reaches the view.
#pragma once

#include "fake_panel_view.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pelquin::testing {

inline void expectMessageThenFocus(const FakePanelView& view, std::string_view message,
                                   Control focus)
{
    ASSERT_EQ(view.events().size(), 2u);
    EXPECT_EQ(view.events()[0].call, FakePanelView::Call::ShowInformation);
    EXPECT_EQ(view.events()[0].text, message);
    EXPECT_EQ(view.events()[0].title, "確認");
    EXPECT_EQ(view.events()[1].call, FakePanelView::Call::SetFocus);
    EXPECT_EQ(view.events()[1].control, focus);
}

} // namespace pelquin::testing
