/*
 * Builds a mail message, stores it in the outbox and then, if a program is set, starts that
 * program with the same content. compose checks the recipient and reads the attachment before it
 * writes anything, so a refusal for either leaves no file. The stored file comes before the
 * launch, and the result tells of the file, not of what the mail program did.
 */
#include "engine/native/DesktopMailComposer.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "engine/native/MimeMessage.h"
#include "engine/native/ProcessLauncher.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The buffer starts zeroed and its last byte is withheld from gethostname, so the name is
// terminated even when cut short.
std::string hostName() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
    return host;
}

// The sender the message names: the user's login at this machine; the mail program may change it.
std::string senderAddress() {
    const passwd* pw = ::getpwuid(::getuid());
    std::string user = pw && pw->pw_name ? pw->pw_name : "user";
    std::string address = user + "@" + hostName();
    return isMailAddress(address) ? address : "user@localhost";
}

// Two 32-bit values as eight hex digits each make 16 characters, plus the NUL: hence 17.
std::string randomToken() {
    std::random_device device;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%08x%08x", device(), device());
    return buf;
}

// An empty file is a success with empty bytes; only a failed open or a read error gives false.
bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Written whole under a temporary name and renamed, so the outbox never holds half a message.
bool writeFileAtomically(const fs::path& path, const std::string& text) {
    // The temporary file sits in the same folder as the target, because a rename replaces the
    // target in one step only within one file system.
    fs::path tmp = path;
    tmp += ".writing";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test, so that a full disk shows up here and not when the stream
        // closes unseen.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

// The clock is kept by reference and must outlive the composer.
DesktopMailComposer::DesktopMailComposer(fs::path documentsFolder, const Clock& clock, std::string program)
    : outbox_(std::move(documentsFolder) / "outbox"), clock_(clock), program_(std::move(program)) {}

bool DesktopMailComposer::compose(const MailRequest& request) {
    // Cleared first, so that each refusal below leaves it empty.
    lastMessage_.clear();
    if (!request.to.empty() && !isMailAddress(request.to)) {
        std::fprintf(stderr, "forkgauge: mail refused: the recipient is not a mail address\n");
        return false;
    }
    MimeParts parts;
    fs::path attachment;
    if (!request.attachment.empty()) {
        // An absolute path starts with "/", so the mail program cannot take it for an option.
        attachment = fs::absolute(request.attachment);
        if (!readFile(attachment, parts.attachmentBytes)) {
            std::fprintf(stderr, "forkgauge: mail refused: cannot read the attachment %s\n",
                         attachment.c_str());
            return false;
        }
    }
    // One reading serves the message id, the date and the file name, so they agree.
    const int64_t now = clock_.epochSeconds();
    const std::string token = randomToken();
    parts.from = senderAddress();
    parts.messageId = std::to_string(now) + "." + token + "@" + hostName();
    parts.boundary = "=_forkgauge_" + token;
    parts.dateEpochSeconds = now;

    std::error_code ec;
    fs::create_directories(outbox_, ec);
    // The counter separates mails of the same second and the process id separates runs:
    // mail-1700000000-4321-1.eml is followed by mail-1700000000-4321-2.eml.
    const fs::path file = outbox_ / ("mail-" + std::to_string(now) + "-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(++sequence_) + ".eml");
    if (ec || !writeFileAtomically(file, buildMimeMessage(request, parts))) {
        std::fprintf(stderr, "forkgauge: mail refused: cannot write %s\n", file.c_str());
        return false;
    }
    lastMessage_ = file;
    if (program_.empty()) return true;

    std::vector<std::string> argv = {program_,        "--utf8", "--subject",
                                     request.subject, "--body", request.body};
    if (!attachment.empty()) argv.insert(argv.end(), {"--attach", attachment.string()});
    // Checked above: an address cannot start with "-", so it is never read as an option.
    if (!request.to.empty()) argv.push_back(request.to);
    // The exit status is left in the future and not looked at here, so true does not mean that the
    // mail was sent.
    lastLaunch_ = ProcessLauncher::start(argv);
    return true;
}

}  // namespace eng
