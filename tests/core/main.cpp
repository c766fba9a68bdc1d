// Runs the core tests, optionally under a decimal-comma locale: the answers
// must not change when the C library and the C++ streams write "4,7".
//
//   core_tests [gtest options] [--decimal-comma=LOCALE]
//
// The locale is made by the ctest set-up (localedef into a private directory
// reached through LOCPATH). When it cannot be selected the whole run is
// skipped with a message, never passed silently.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

namespace {

class DecimalCommaLocale final : public ::testing::Environment
{
public:
    explicit DecimalCommaLocale(std::string name) : m_name(std::move(name)) {}

    void SetUp() override
    {
        if (std::setlocale(LC_ALL, m_name.c_str()) == nullptr)
            GTEST_SKIP() << "locale " << m_name
                         << " cannot be selected (LOCPATH not set up, or localedef failed); "
                            "the decimal-comma run is skipped";
        try {
            std::locale::global(std::locale(m_name));
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "C++ locale " << m_name << " unavailable: " << e.what();
        }

        // The run only means something if the locale really writes a comma.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 4.7);
        ASSERT_STREQ(buf, "4,7") << "the C library does not use a decimal comma under " << m_name;
        std::ostringstream stream;
        stream << 4.7;
        ASSERT_EQ(stream.str(), "4,7")
            << "the C++ streams do not use a decimal comma under " << m_name;
    }

private:
    std::string m_name;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view option = "--decimal-comma=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(option)) {
            ::testing::AddGlobalTestEnvironment(
                new DecimalCommaLocale(std::string(arg.substr(option.size()))));
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
