// The login name the extension sees through the system's user database.
#include <pwd.h>
#include <unistd.h>

#include <optional>

#include "support/host_fixture.h"

namespace owltest {
namespace {

class LoginTest : public HostTest {
protected:
    // A user of the system's database other than the effective one, read past the interposed lookup.
    static std::optional<uid_t> anotherUser() {
        std::optional<uid_t> found;
        setpwent();
        while (const passwd* entry = getpwent()) {
            if (entry->pw_uid != geteuid()) {
                found = entry->pw_uid;
                break;
            }
        }
        endpwent();
        return found;
    }
};

TEST_F(LoginTest, HostWithALoginAnswersTheUserDatabaseWithIt) {
    const passwd* real = getpwuid(geteuid());
    const std::string realName = real && real->pw_name ? real->pw_name : "";
    sim::HostOptions opts = options();
    opts.login = "editor";
    start(opts);
    const passwd* seen = getpwuid(geteuid());
    ASSERT_NE(seen, nullptr);
    EXPECT_STREQ(seen->pw_name, "editor");
    stop();
    const passwd* after = getpwuid(geteuid());
    EXPECT_EQ(after && after->pw_name ? after->pw_name : "", realName);
}

TEST_F(LoginTest, AnEmptyLoginIsAUserTheDatabaseHasNoEntryFor) {
    const passwd* real = getpwuid(geteuid());
    const std::string realName = real && real->pw_name ? real->pw_name : "";
    sim::HostOptions opts = options();
    opts.login = "";
    start(opts);
    EXPECT_EQ(getpwuid(geteuid()), nullptr);
    // Another user's entry is the system's answer still: only the effective user has none.
    if (const std::optional<uid_t> other = anotherUser()) {
        EXPECT_NE(getpwuid(*other), nullptr);
    }
    stop();
    const passwd* after = getpwuid(geteuid());
    EXPECT_EQ(after && after->pw_name ? after->pw_name : "", realName);
}

}  // namespace
}  // namespace owltest
