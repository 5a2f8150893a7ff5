/*
 * Chooses where help is opened from: a page on disk or a manual on the web. HelpPagesFolder probes
 * the disk for a web directory, and LocalHelpPath adds the page's relative path to such a folder
 * without checking that the page exists. OnlineManual works on the address text alone and returns
 * nothing at the first part it can't accept.
 */
#include "workbench/tool_pages/help_target.h"

#include <cctype>

#include "base/file_system.h"

namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string HelpPagesFolder(const std::string& programFolder) {
    const std::string own = WithSlash(programFolder);
    // An empty folder comes back empty without a probe, so LocalHelpPath then gives a relative
    // path.
    if (own.empty() || IsDirectory(own + "web")) return own;
    const std::string installed = own + RVT_HELP_PAGES_FROM_PROGRAM;
    return IsDirectory(installed + "web") ? installed : own;
}

std::string LocalHelpPath(const std::string& pagesFolder, bool chinese) {
    return WithSlash(pagesFolder) + (chinese ? "web/ch/index.html" : "web/en/index.html");
}

std::optional<ManualSite> OnlineManual(const std::string& address, bool chinese) {
    ManualSite site;
    std::size_t hostStart = 0;
    if (address.starts_with("http://")) {
        hostStart = 7;
    } else if (address.starts_with("https://")) {
        hostStart = 8;
        site.port = 443;
    } else {
        return std::nullopt;
    }
    const std::size_t hostEnd = address.find_first_of(":/?#", hostStart);
    site.host = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (site.host.empty()) return std::nullopt;
    for (const char c : site.host) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-') return std::nullopt;
    }
    if (hostEnd != std::string::npos && address[hostEnd] == ':') {
        const std::size_t portEnd = address.find_first_of("/?#", hostEnd + 1);
        const std::string digits = address.substr(hostEnd + 1, portEnd == std::string::npos ? std::string::npos
                                                                                              : portEnd - hostEnd - 1);
        // Five digits are at most 99999, which fits an int, so std::stoi below can't throw.
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        for (const char c : digits) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
        }
        site.port = std::stoi(digits);
        if (site.port == 0 || site.port > 65535) return std::nullopt;
    }
    // The manual's path is appended to the end, where a query or fragment would absorb it.
    if (address.find_first_of("?#", hostStart) != std::string::npos) return std::nullopt;
    site.url = address;
    if (site.url.back() != '/') site.url += '/';
    site.url += chinese ? "manual/ch" : "manual/en";
    return site;
}
