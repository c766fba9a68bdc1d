// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_preload.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace pelquin::platform {
namespace {

// Whether one installed font holds every character: listing fonts by a
// character set keeps those whose own set contains it, and a list costs far
// less than a match, which would rank every font.
bool someFontHas(std::u32string_view characters)
{
    FcCharSet* wanted = FcCharSetCreate();
    for (const char32_t c : characters)
        FcCharSetAddChar(wanted, static_cast<FcChar32>(c));
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return found;
}

} // namespace

struct FontConfigurationPreload::Loader
{
    explicit Loader(std::u32string_view sample)
        : thread([this, sample] {
              // fontconfig keeps the loaded configuration for the whole
              // process; the toolkit's own FcInit() then finds it ready.
              if (FcInit() && !sample.empty())
                  drawable = someFontHas(sample);
          })
    {
    }

    bool drawable = true;
    std::thread thread;
};

FontConfigurationPreload::FontConfigurationPreload(std::u32string_view sample)
    : m_loader(std::make_unique<Loader>(sample))
{
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    if (m_loader->thread.joinable())
        m_loader->thread.join();
}

bool FontConfigurationPreload::sampleDrawable() const
{
    return m_loader->drawable;
}

} // namespace pelquin::platform
