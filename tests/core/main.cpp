// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the core tests, optionally under a decimal-comma locale: the answers
// must not change when the C library and the C++ streams write "4,7".
//
//   core_tests [gtest options] [--decimal-comma=LOCALE]
//
// The locale is made by the ctest set-up (localedef into a private directory
// reached through LOCPATH). When it cannot be selected the run ends at once
// with exit code 77, which ctest shows as skipped, never as passed.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr int kSkipped = 77;
bool g_streamsUseLocale = false; // the C++ streams honour the locale too

class DecimalCommaLocale final : public ::testing::Environment
{
public:
    explicit DecimalCommaLocale(std::string name) : m_name(std::move(name)) {}

    void SetUp() override
    {
        // The run only means something if the locale really writes a comma.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 4.7);
        ASSERT_STREQ(buf, "4,7") << "the C library does not use a decimal comma under " << m_name;
        if (!g_streamsUseLocale)
            return;
        std::ostringstream stream;
        stream << 4.7;
        ASSERT_EQ(stream.str(), "4,7")
            << "the C++ streams do not use a decimal comma under " << m_name;
    }

private:
    std::string m_name;
};

bool selectLocale(const std::string& name)
{
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
        std::printf("locale %s cannot be selected (LOCPATH not set up, or localedef failed); "
                    "the decimal-comma run is skipped\n",
                    name.c_str());
        return false;
    }
    try {
        std::locale::global(std::locale(name));
        g_streamsUseLocale = true;
    } catch (const std::runtime_error& e) {
        // MinGW's C++ library knows no named locales; the C library's own
        // number reading and writing still runs with the decimal comma.
        std::printf("C++ locale %s unavailable (%s); only the C library uses it\n", name.c_str(),
                    e.what());
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view option = "--decimal-comma=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(option)) {
            const std::string name(arg.substr(option.size()));
            if (!selectLocale(name))
                return kSkipped;
            ::testing::AddGlobalTestEnvironment(new DecimalCommaLocale(name));
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
