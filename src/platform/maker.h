// The maker's addresses. This file is the one place to change them.
#pragma once

#include <QString>

namespace platform {

inline constexpr char DefaultServerAddress[] = "127.0.0.1";
inline constexpr char SecondServerAddress[] = "127.0.0.1";
inline constexpr char SecondWebHost[] = "mirror.quellmoor.example";
inline constexpr char DownloadPageAddress[] = "http://www.quellmoor.example/download/";
inline constexpr char SupportMailAsia[] = "asia@quellmoor.example";
inline constexpr char SupportMailOther[] = "support@quellmoor.example";

/// The root of the maker's web site, ending with "/". LUMQUIST_SITE in the environment replaces it.
inline QString SiteAddress()
{
    const QString chosen = qEnvironmentVariable("LUMQUIST_SITE");
    if (chosen.isEmpty())
        return "http://www.quellmoor.example/";
    return chosen.endsWith('/') ? chosen : chosen + '/';
}

} // namespace platform
