#pragma once

#include <optional>
#include <string>

// The folder that holds the help pages (web/), ending in '/': the program's own folder when
// web/ is there (a build tree), else share/rvt/ beside the bin/ of an installed program.
std::string HelpPagesFolder(const std::string& programFolder);

// The local help page under that folder, by language.
std::string LocalHelpPath(const std::string& pagesFolder, bool chinese);

// The online manual under [Developer] ManualAddress: the address followed by "manual/ch" or
// "manual/en". Nothing when the address is empty or not a plain http or https address with a
// host, so a settings file cannot hand the desktop another kind of link.
struct ManualSite {
    std::string url;
    std::string host;
    int port = 80;
};
std::optional<ManualSite> OnlineManual(const std::string& address, bool chinese);
