// The login name the extension sees through the system's user database.
#include <pwd.h>
#include <unistd.h>

#include <optional>

#include "support/host_fixture.h"

namespace owltest {
namespace {

class LoginTest : public HostTest {
protected:
    // The login name of the effective user, as the extension would read it.
    static std::string loginSeen() {
        const passwd* entry = getpwuid(geteuid());
        return entry && entry->pw_name ? entry->pw_name : "";
    }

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
    const std::string realName = loginSeen();
    sim::HostOptions opts = options();
    opts.login = "editor";
    start(opts);
    EXPECT_EQ(loginSeen(), "editor");
    stop();
    EXPECT_EQ(loginSeen(), realName);
}

TEST_F(LoginTest, AnEmptyLoginIsAUserTheDatabaseHasNoEntryFor) {
    const std::string realName = loginSeen();
    sim::HostOptions opts = options();
    opts.login = "";
    start(opts);
    EXPECT_EQ(getpwuid(geteuid()), nullptr);
    // Another user's entry is the system's answer still: only the effective user has none.
    if (const std::optional<uid_t> other = anotherUser()) {
        EXPECT_NE(getpwuid(*other), nullptr);
    }
    stop();
    EXPECT_EQ(loginSeen(), realName);
}

}  // namespace
}  // namespace owltest
