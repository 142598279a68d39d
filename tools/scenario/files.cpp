#include "scenario/files.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "scenario/session.h"
#include "scenario/shown.h"

namespace owl {

namespace fs = std::filesystem;

namespace {

// The reason in a user's words; the system's text for the rarer ones.
std::string reason(int error, bool writing) {
    switch (error) {
        case ENOENT:
            return writing ? "no such folder" : "no such file";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EISDIR:
            return "is a directory";
        case ENOTDIR:
            return "a part of the path is not a directory";
        default:
            break;
    }
    std::string text = std::generic_category().message(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

[[noreturn]] void fail(const fs::path& path, const std::string& doing, int error, bool writing) {
    throw ScenarioError(shown(path.string(), kShownPath) + ": cannot " + doing + ": " +
                        reason(error, writing));
}

}  // namespace

std::string readFileText(const fs::path& path, const std::string& what) {
    const std::string doing = "read the " + what;
    if (path.empty()) fail(path, doing, ENOENT, false);
    std::error_code error;
    // A directory opens as a stream on some systems and then reads as empty.
    if (fs::is_directory(path, error)) fail(path, doing, EISDIR, false);
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, doing, errno ? errno : EIO, false);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) fail(path, doing, EIO, false);
    return text;
}

void writeFileText(const fs::path& path, const std::string& text, const std::string& what) {
    const std::string doing = "write the " + what;
    if (path.empty()) fail(path, doing, ENOENT, false);
    std::error_code error;
    if (fs::is_directory(path, error)) fail(path, doing, EISDIR, true);
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) fail(path, doing, errno ? errno : EIO, true);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
        fail(path, doing, errno ? errno : EIO, true);
    }
}

void expectWritableDirectory(const fs::path& dir, const std::string& what) {
    const std::string named = what + " " + shown(dir.string(), kShownPath);
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) throw ScenarioError(named + ": cannot make the directory: " + reason(error.value(), true));
    if (!fs::is_directory(dir, error)) throw ScenarioError(named + ": not a directory");
    const fs::path probe = dir / ".owlhost-write-check";
    errno = 0;
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        written = out && out.flush();
    }
    const int failure = errno ? errno : EIO;
    fs::remove(probe, error);
    if (!written) throw ScenarioError(named + ": cannot write in the directory: " + reason(failure, true));
}

}  // namespace owl
