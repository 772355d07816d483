#pragma once

// The nine pictures that the two windows show, one getter per picture.
//
// Each getter loads its file the first time it is asked and keeps the picture
// for the rest of the process. A null QPixmap means "no picture": nothing is
// cached then and the next call tries the file again. QPixmap is implicitly
// shared, so the caller holds a reference and the slot keeps the picture alive.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

// The getters are named after their picture files: x_Tempello::Tempello()
// gives "Tempello.png".
// clang-format off
namespace x_Tempello { QPixmap Tempello(); }
namespace x_DOT { QPixmap DOT(); }
namespace x_DOB { QPixmap DOB(); }
namespace x_Age { QPixmap Age(); }
namespace x_Year { QPixmap Year(); }
namespace x_Month { QPixmap Month(); }
namespace x_day { QPixmap day(); }
namespace x_Tempello2 { QPixmap Tempello2(); }
namespace x_Icon64 { QPixmap Icon64(); }
// clang-format on

namespace pictures {

// The folder the picture files are delivered in, found from the executable's
// own location only.
QString resourcesDir();

// Loads one picture by file name from the resources folder; null when the file
// is missing or unreadable. Under a language other than English the drawing in
// the language's folder ("de/DOT.png") comes first, the English one when that
// folder lacks it.
QPixmap loadByName(const QString &fileName);

// Builds one picture from a list of file names in the resources folder.
QPixmap loadSet(const QStringList &fileNames);

// Reads the application icon (window and taskbar) from its files, one
// drawing for each size.
QIcon loadApplicationIcon();

// For tests: replace the loaders (an empty function restores the real one) and
// empty the nine cache slots.
using ByNameLoader = std::function<QPixmap(const QString &)>;
using SetLoader = std::function<QPixmap(const QStringList &)>;
void setLoadersForTesting(ByNameLoader byName, SetLoader set);
void clearCacheForTesting();
// For tests: look for the pictures in `dir` instead (empty: the real folder
// again); also empties the cache slots.
void setResourcesDirForTesting(const QString &dir);

} // namespace pictures
