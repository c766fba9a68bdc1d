// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <cstdlib>
#include <utility>

namespace pelquin::platform {

// Windows always has its desktop; only the scale factor can be wrong.
DisplayChoice chooseDisplay(const SessionProbe& probe)
{
    if (const auto factor = probe.variable("QT_SCALE_FACTOR")) {
        if (std::string problem = scaleFactorProblem(*factor); !problem.empty())
            return {{}, std::move(problem)};
    }
    return {};
}

DisplayChoice chooseDisplay(std::function<bool()> waylandSupportInstalled)
{
    SessionProbe probe;
    probe.variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    probe.waylandSupportInstalled = std::move(waylandSupportInstalled);
    return chooseDisplay(probe);
}

} // namespace pelquin::platform
