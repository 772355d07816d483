#include "windows/copyrightline.h"

#include "version/versioninfo.h"

#include <QCoreApplication>

#include <string_view>

namespace gui {

namespace {

// The English source must stay the version data's text, which the Windows
// resources and the packages carry untranslated.
constexpr std::string_view kEnglishCopyright = "Copyright (c) 2026 The Tempello developers";
static_assert(kEnglishCopyright == TEMPELLO_COPYRIGHT, "the copyright line is translated from the version data's text");

} // namespace

QString copyrightLine()
{
    return QCoreApplication::translate("Version", "Copyright (c) 2026 The Tempello developers");
}

} // namespace gui
