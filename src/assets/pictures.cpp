#include "assets/pictures.h"

#include "assets/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <utility>

namespace {

// The words drawn inside the pictures, listed here for the translation
// catalogs only: assets/render.sh draws each language's pictures with the
// catalog's translations, and the program loads the language's files (the
// product name in the titles stays as it is).
[[maybe_unused]] constexpr const char *pictureWords[] = {
    QT_TRANSLATE_NOOP("Pictures", "Date of Testing"),
    QT_TRANSLATE_NOOP("Pictures", "Date of Birth"),
    QT_TRANSLATE_NOOP("Pictures", "Age"),
    QT_TRANSLATE_NOOP("Pictures", "Year"),
    QT_TRANSLATE_NOOP("Pictures", "Month"),
    QT_TRANSLATE_NOOP("Pictures", "Day"),
};

// Holds one picture for the life of the process. Filled only by a load that
// yields a picture; a load that throws leaves it as it was.
class PictureSlot
{
public:
    template<typename Load>
    QPixmap get(Load load)
    {
        if (m_picture.isNull())
            m_picture = load();
        return m_picture;
    }

    void clear() { m_picture = QPixmap(); }

private:
    QPixmap m_picture;
};

// The nine slots, built on first use (after the application object exists).
struct PictureSlots
{
    PictureSlot tempello;
    PictureSlot dot;
    PictureSlot dob;
    PictureSlot age;
    PictureSlot year;
    PictureSlot month;
    PictureSlot day;
    PictureSlot tempello2;
    PictureSlot icon64;
};

PictureSlots &pictureSlots()
{
    static PictureSlots all;
    return all;
}

QString &resourcesDirOverride()
{
    static QString dir;
    return dir;
}

pictures::ByNameLoader &byNameLoaderOverride()
{
    static pictures::ByNameLoader loader;
    return loader;
}

pictures::SetLoader &setLoaderOverride()
{
    static pictures::SetLoader loader;
    return loader;
}

QPixmap loadNamed(const QString &fileName)
{
    const pictures::ByNameLoader &loader = byNameLoaderOverride();
    return loader ? loader(fileName) : pictures::loadByName(fileName);
}

QPixmap loadFromSet(const QStringList &fileNames)
{
    const pictures::SetLoader &loader = setLoaderOverride();
    return loader ? loader(fileNames) : pictures::loadSet(fileNames);
}

// "DOT.png" -> "DOT@2x.png": the twice-as-large drawing for 200 % displays.
QString doubleSizeName(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

QPixmap readPicture(const QString &path, qreal devicePixelRatio)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    // Set here rather than left to the reader's "@2x" name rule, which an
    // environment variable can switch off.
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

bool isHighResolutionDisplay()
{
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
}

// One picture from one folder: its "@2x" twin on a 200 % display, else the
// file itself; null when neither loads.
QPixmap readFromFolder(const QDir &dir, const QString &fileName)
{
    if (isHighResolutionDisplay()) {
        const QString doubleSizePath = dir.filePath(doubleSizeName(fileName));
        if (QFileInfo::exists(doubleSizePath)) {
            QPixmap picture = readPicture(doubleSizePath, 2.0);
            if (!picture.isNull())
                return picture;
        }
    }
    const QString path = dir.filePath(fileName);
    // Not read when absent: a language's folder is asked first for every picture.
    if (!QFileInfo::exists(path))
        return QPixmap();
    return readPicture(path, 1.0);
}

} // namespace

namespace pictures {

QString resourcesDir()
{
    if (!resourcesDirOverride().isEmpty())
        return resourcesDirOverride();
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The build tree and Windows installs keep the pictures beside the program.
    if (programDir.exists(QStringLiteral("resources")))
        return programDir.filePath(QStringLiteral("resources"));
    // Elsewhere they are where the build's install layout puts them
    // (TEMPELLO_DATA_FROM_BINDIR, "../share/tempello" by default).
    return QDir::cleanPath(programDir.filePath(QStringLiteral(TEMPELLO_DATA_FROM_BINDIR)));
}

QPixmap loadByName(const QString &fileName)
{
    const QDir dir(resourcesDir());
    // The language's own drawing first, then the English one: a picture the
    // language's folder lacks (or a language without a folder) is shown in
    // English rather than not at all. A sharper English twin never wins over
    // the language's words.
    const QString code = language::language();
    if (code != QStringLiteral("en")) {
        QPixmap picture = readFromFolder(QDir(dir.filePath(code)), fileName);
        if (!picture.isNull())
            return picture;
    }
    return readFromFolder(dir, fileName);
}

// The list names one picture's files in order of preference; the first that
// loads is the picture.
QPixmap loadSet(const QStringList &fileNames)
{
    for (const QString &fileName : fileNames) {
        QPixmap picture = loadByName(fileName);
        if (!picture.isNull())
            return picture;
    }
    return QPixmap();
}

QIcon loadApplicationIcon()
{
    // The delivered files, not the icon theme: the installed theme icon is the
    // same art, and looking it up walks the theme's folders before the splash
    // can show (about a fifth of start-up). QIcon reads the files here.
    const QDir iconDir(resourcesDir() + QStringLiteral("/icons"));
    QIcon icon;
    for (const int size : {TEMPELLO_ICON_SIZES})
        icon.addFile(iconDir.filePath(QStringLiteral("tempello-%1.png").arg(size)), QSize(size, size));
    return icon;
}

void setLoadersForTesting(ByNameLoader byName, SetLoader set)
{
    byNameLoaderOverride() = std::move(byName);
    setLoaderOverride() = std::move(set);
    clearCacheForTesting();
}

void setResourcesDirForTesting(const QString &dir)
{
    resourcesDirOverride() = dir;
    clearCacheForTesting();
}

void clearCacheForTesting()
{
    PictureSlots &all = pictureSlots();
    for (PictureSlot *slot :
         {&all.tempello, &all.dot, &all.dob, &all.age, &all.year, &all.month, &all.day, &all.tempello2, &all.icon64})
        slot->clear();
}

} // namespace pictures

QPixmap x_Tempello::Tempello()
{
    return pictureSlots().tempello.get([] { return loadNamed(QStringLiteral("Tempello.png")); });
}

QPixmap x_DOT::DOT()
{
    return pictureSlots().dot.get([] { return loadNamed(QStringLiteral("DOT.png")); });
}

QPixmap x_DOB::DOB()
{
    return pictureSlots().dob.get([] { return loadNamed(QStringLiteral("DOB.png")); });
}

QPixmap x_Age::Age()
{
    return pictureSlots().age.get([] { return loadNamed(QStringLiteral("Age.png")); });
}

QPixmap x_Year::Year()
{
    return pictureSlots().year.get([] { return loadNamed(QStringLiteral("Year.png")); });
}

QPixmap x_Month::Month()
{
    return pictureSlots().month.get([] { return loadNamed(QStringLiteral("Month.png")); });
}

QPixmap x_day::day()
{
    return pictureSlots().day.get([] { return loadNamed(QStringLiteral("day.png")); });
}

QPixmap x_Tempello2::Tempello2()
{
    return pictureSlots().tempello2.get([] { return loadNamed(QStringLiteral("Tempello2.png")); });
}

QPixmap x_Icon64::Icon64()
{
    return pictureSlots().icon64.get([] { return loadFromSet(QStringList{QStringLiteral("Icon64.png")}); });
}
