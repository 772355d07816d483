// Reads back the resources that Tempello.exe carries: the compiled resource
// script (.res) and a small program linked with it, as the MinGW tools make
// them. The files come from the winres fixture (compile_winres.cmake).

#include "versionblock.h"
#include "winresources.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QtTest>

using namespace winres;

namespace {

// Returns an empty array if the file cannot be opened. Callers treat empty as missing, so a
// zero-length file fails the same way.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One icon image: its pixel size (width and height are equal) and its bit depth.
struct IconSpec
{
    int size;
    int bitsPerPixel;
};

// The icon group's entries, in directory order; entry n is RT_ICON n.
const IconSpec kIcons[] = {{48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32}};

int maskBytes(int size)
{
    // The 1-bit AND mask has rows padded to 4 bytes. At 48 px a row takes (48+31)/32*4 = 8 bytes,
    // so the mask is 8*48 = 384 bytes.
    return (size + 31) / 32 * 4 * size;
}

// What an uncompressed icon image of this size and depth must take.
int iconImageBytes(int size, int bitsPerPixel)
{
    // The 40-byte header is followed by a 1024-byte palette (8-bit only), padded colour rows and
    // the mask. For 32 px at 8 bits: 40 + 1024 + 32*32 + 128 = 2216.
    const int paletteBytes = bitsPerPixel == 8 ? 256 * 4 : 0;
    const int rowBytes = (size * bitsPerPixel + 31) / 32 * 4;
    return 40 + paletteBytes + rowBytes * size + maskBytes(size);
}

// One element of the manifest as the test compares it: namespace, local name
// and attributes as sorted "name=value" pairs (its own text is appended later).
QString describeElement(const QXmlStreamReader &xml)
{
    // Attributes are sorted so that their order in the file does not matter. An element without
    // attributes keeps a trailing space, as in the "trustInfo " rows.
    QStringList attributes;
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        attributes << attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
    attributes.sort();
    return xml.namespaceUri().toString() + QLatin1Char(' ') + xml.name().toString() + QLatin1Char(' ')
           + attributes.join(QLatin1Char(' '));
}

// The string table's entries in order, with their expected values; an empty
// value means "present, stored without a value". LongVersion is the copyright
// line that the application object also gets; CompanyName and LegalCopyright
// the maker's address.
QList<QPair<QString, QString>> expectedVersionStrings()
{
    // Order matters: versionString compares table entry n against row n.
    return {
        {"CompanyName", "https://www.tempello.org"},
        {"LegalCopyright", "https://www.tempello.org"},
        {"FileVersion", "3.0.0.0"},
        {"FileDescription", "Tempello"},
        {"ProductVersion", "Tempello"},
        {"ProductName", "Tempello"},
        {"OriginalFilename", "Tempello.exe"},
        {"InternalName", ""},
        {"LongVersion", "Copyright (c) 2026 The Tempello developers"},
        {"PackageInfo", "Tempello"},
        {"Release", "Final"},
    };
}

const QString kAsmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
const QString kAsmV2 = QStringLiteral("urn:schemas-microsoft-com:asm.v2");
const QString kAsmV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
const QString kCompat = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
const QString kSettings2005 = QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");
const QString kSettings2016 = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");

} // namespace

// initTestCase fills the members below once, and every other slot reads them without reloading any
// file.
class tst_WinResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resourceTable();
    void programCarriesTheSameResources();
    void programHeader();

    void iconGroupDirectory();
    void iconGroupEntry_data();
    void iconGroupEntry();
    void iconImage_data();
    void iconImage();
    void iconImagesAreTheCommittedIcon();

    void manifestBytes();
    void manifestElement_data();
    void manifestElement();
    void manifestHasNoOtherElements();
    void manifestComments();

    void versionBlockLayout();
    void versionFixedPart();
    void versionStringTable();
    void versionString_data();
    void versionString();
    void versionTranslation();

private:
    const Resource *resource(int type, int id);
    void parseManifest();

    // Resources from the compiled resource file. The linked program's own resources are held
    // separately in m_program and compared against these.
    QList<Resource> m_res;
    PeImage m_program;
    QByteArray m_committedIcon;
    QByteArray m_committedManifest;
    VersionNode m_version;
    // One description per start element, in document order, each followed by " : text" when the
    // element has non-whitespace text.
    QStringList m_manifestElements;
    QStringList m_manifestComments;
    // Empty when the manifest parsed without an XML error. The manifest slots check it before
    // comparing anything.
    QString m_manifestError;
};

// Callers check the returned pointer, since a missing type or id makes the affected checks fail.
const Resource *tst_WinResources::resource(int type, int id)
{
    return findResource(m_res, type, id);
}

// A failed check here aborts the whole test, so no other slot runs against half-filled members.
void tst_WinResources::initTestCase()
{
    const QByteArray resBytes = readFile(QStringLiteral(TEMPELLO_WINRES_RES));
    QVERIFY2(!resBytes.isEmpty(), "the compiled resource file is missing: the winres fixture failed");
    QString error;
    // One error string serves every reader, so each result is checked right after its call.
    m_res = readResFile(resBytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QByteArray programBytes = readFile(QStringLiteral(TEMPELLO_WINRES_EXE));
    QVERIFY2(!programBytes.isEmpty(), "the linked program is missing: the winres fixture failed");
    m_program = readPeImage(programBytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    m_committedIcon = readFile(QStringLiteral(TEMPELLO_WINDOWS_DIR "/tempello.ico"));
    m_committedManifest = readFile(QStringLiteral(TEMPELLO_WINDOWS_DIR "/tempello.manifest"));
    QVERIFY(!m_committedIcon.isEmpty());
    QVERIFY(!m_committedManifest.isEmpty());

    const Resource *version = resource(RtVersion, 1);
    QVERIFY(version);
    m_version = parseVersionBlock(version->data, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    parseManifest();

    // The log line prints -1 as the manifest size if no manifest resource exists.
    qInfo("version block: %d bytes; manifest: %d bytes", int(version->data.size()),
          int(resource(RtManifest, 1) ? resource(RtManifest, 1)->data.size() : -1));
}

// Ten entries are expected: seven images, icon group 102, version 1 and manifest 1, all with
// language 1033. Both lists are sorted, so the file's entry order does not matter.
void tst_WinResources::resourceTable()
{
    QStringList expected;
    for (int id = 1; id <= 7; ++id)
        expected << QStringLiteral("RT_ICON %1").arg(id);
    expected << QStringLiteral("RT_GROUP_ICON 102") << QStringLiteral("RT_VERSION 1")
             << QStringLiteral("RT_MANIFEST 1");

    QStringList actual;
    for (const Resource &entry : m_res) {
        const QString type = entry.type == RtIcon        ? QStringLiteral("RT_ICON")
                             : entry.type == RtGroupIcon ? QStringLiteral("RT_GROUP_ICON")
                             : entry.type == RtVersion   ? QStringLiteral("RT_VERSION")
                             : entry.type == RtManifest
                                 ? QStringLiteral("RT_MANIFEST")
                                 : QStringLiteral("type %1%2").arg(entry.type).arg(entry.typeName);
        // Named ids, marked by a negative id, print their name instead of a number, so an
        // unexpected name shows up in the failure output.
        actual << type + QLatin1Char(' ') + (entry.id >= 0 ? QString::number(entry.id) : entry.idName);
        QCOMPARE(entry.language, quint16(1033));
    }
    actual.sort();
    expected.sort();
    QCOMPARE(actual, expected);
}

void tst_WinResources::programCarriesTheSameResources()
{
    // The counts must match, so the link step can add no resource and drop none. Each entry must
    // then match its counterpart in language and in every byte.
    QCOMPARE(m_program.resources.size(), m_res.size());
    for (const Resource &expected : m_res) {
        const Resource *linked = findResource(m_program.resources, expected.type, expected.id);
        QVERIFY2(linked, qPrintable(QStringLiteral("type %1 id %2 missing").arg(expected.type).arg(expected.id)));
        QCOMPARE(linked->language, expected.language);
        QVERIFY2(linked->data == expected.data,
                 qPrintable(QStringLiteral("type %1 id %2 differs").arg(expected.type).arg(expected.id)));
    }
}

void tst_WinResources::programHeader()
{
    const PeHeader &header = m_program.header;
    QCOMPARE(header.machine, quint16(0x8664));      // x86-64
    QCOMPARE(header.optionalMagic, quint16(0x20B)); // PE32+
    QVERIFY(header.characteristics & 0x0002);       // an executable image
    // Both the OS version and the subsystem version are expected to be 6.0.
    QCOMPARE(header.subsystem, quint16(2));         // Windows GUI: no console window
    QCOMPARE(header.majorOsVersion, quint16(6));
    QCOMPARE(header.minorOsVersion, quint16(0));
    QCOMPARE(header.majorSubsystemVersion, quint16(6));
    QCOMPARE(header.minorSubsystemVersion, quint16(0));
}

void tst_WinResources::iconGroupDirectory()
{
    const Resource *group = resource(RtGroupIcon, 102);
    QVERIFY(group);
    const int count = int(std::size(kIcons));
    // A 6-byte header plus 14 bytes per entry: with seven images that is 104 bytes.
    QCOMPARE(group->data.size(), 6 + 14 * count);
    ByteReader reader(group->data);
    QCOMPARE(reader.u16(0), quint16(0)); // reserved
    QCOMPARE(reader.u16(2), quint16(1)); // icons, not cursors
    QCOMPARE(reader.u16(4), quint16(count));
}

void tst_WinResources::iconGroupEntry_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < int(std::size(kIcons)); ++i) {
        // Rows are numbered from 1, as in "4: 256 px 32-bit", while the entry index passed to the
        // test starts at 0.
        const QByteArray name = QByteArray::number(i + 1) + ": " + QByteArray::number(kIcons[i].size) + " px "
                                + QByteArray::number(kIcons[i].bitsPerPixel) + "-bit";
        QTest::newRow(name.constData()) << i;
    }
}

void tst_WinResources::iconGroupEntry()
{
    QFETCH(int, entry);
    const IconSpec &spec = kIcons[entry];
    const Resource *group = resource(RtGroupIcon, 102);
    QVERIFY(group);
    ByteReader reader(group->data);
    // Entry 3 starts at byte 48. The field at +8 holds the image's byte count and the field at +12
    // holds its RT_ICON id.
    const int at = 6 + 14 * entry;
    const int sizeByte = spec.size == 256 ? 0 : spec.size; // 0 stands for 256
    QCOMPARE(int(reader.u8(at)), sizeByte);
    QCOMPARE(int(reader.u8(at + 1)), sizeByte);
    QCOMPARE(int(reader.u8(at + 2)), 0); // colour count: 0 for 256 and more
    QCOMPARE(int(reader.u8(at + 3)), 0);
    QCOMPARE(int(reader.u16(at + 4)), 1); // planes
    QCOMPARE(int(reader.u16(at + 6)), spec.bitsPerPixel);
    QCOMPARE(int(reader.u16(at + 12)), entry + 1); // RT_ICON id
    const Resource *image = resource(RtIcon, entry + 1);
    QVERIFY(image);
    // The size recorded in the directory must equal the actual length of the image resource.
    QCOMPARE(qsizetype(reader.u32(at + 8)), image->data.size());
    // Checked once after all reads, so one call covers every read above.
    QVERIFY(!reader.failed());
}

void tst_WinResources::iconImage_data()
{
    // Uses the same rows as iconGroupEntry, so entry n again refers to RT_ICON n+1.
    iconGroupEntry_data();
}

void tst_WinResources::iconImage()
{
    QFETCH(int, entry);
    const IconSpec &spec = kIcons[entry];
    const Resource *image = resource(RtIcon, entry + 1);
    QVERIFY(image);
    // A size equal to the uncompressed formula rules out a compressed or PNG image.
    QCOMPARE(int(image->data.size()), iconImageBytes(spec.size, spec.bitsPerPixel));

    ByteReader reader(image->data);
    QCOMPARE(reader.u32(0), quint32(40)); // BITMAPINFOHEADER, not PNG
    QCOMPARE(int(reader.u32(4)), spec.size);
    QCOMPARE(int(reader.u32(8)), 2 * spec.size); // colour rows plus mask rows
    QCOMPARE(reader.u16(12), quint16(1));
    QCOMPARE(int(reader.u16(14)), spec.bitsPerPixel);
    QCOMPARE(reader.u32(16), quint32(0)); // BI_RGB: uncompressed
    const quint32 coloursUsed = reader.u32(32);
    QVERIFY(coloursUsed == 0 || (spec.bitsPerPixel == 8 && coloursUsed == 256));

    const int mask = maskBytes(spec.size);
    // The mask occupies the last bytes of the image. Rows run from bottom to top, and at 48 px
    // each row takes 384/48 = 8 bytes.
    const QByteArray andMask = image->data.right(mask);
    const int rowMaskBytes = mask / spec.size;
    const auto masked = [&](int x, int rowFromBottom) {
        // Bits are read most significant first: x = 9 falls in byte 1 of the row at shift 6.
        return (quint8(andMask[rowFromBottom * rowMaskBytes + x / 8]) >> (7 - x % 8)) & 1;
    };

    if (spec.bitsPerPixel == 8) {
        // Fully opaque: an all-clear mask, and the pixels use more than one colour.
        QVERIFY2(andMask.count('\0') == andMask.size(), "an 8-bit image has a set AND-mask bit");
        // Pixel data starts after the header and the 1024-byte palette. Reading size*size bytes
        // assumes unpadded rows, which holds because 48, 32 and 16 are multiples of 4.
        const QByteArray pixels = image->data.mid(40 + 1024, spec.size * spec.size);
        QSet<char> used(pixels.begin(), pixels.end());
        QVERIFY(used.size() > 1);
        return;
    }

    // Per-pixel alpha: both clear and solid pixels, and the mask marks exactly
    // the fully transparent ones for shells that do not read alpha.
    int transparent = 0;
    int solid = 0;
    for (int row = 0; row < spec.size; ++row) {
        for (int x = 0; x < spec.size; ++x) {
            // Each pixel takes 4 bytes with alpha last, so rows need no padding. Pixel rows and
            // mask rows both count from the bottom, so one row index serves both.
            const quint8 alpha = reader.u8(40 + (row * spec.size + x) * 4 + 3);
            transparent += alpha == 0;
            solid += alpha == 255;
            QCOMPARE(int(masked(x, row)), alpha == 0 ? 1 : 0);
        }
    }
    QVERIFY2(transparent > 0, "no transparent pixel: the image carries no alpha");
    QVERIFY2(solid > 0, "no opaque pixel");
    QVERIFY(!reader.failed());
}

void tst_WinResources::iconImagesAreTheCommittedIcon()
{
    ByteReader ico(m_committedIcon);
    // The .ico header has a type at 2 and a count at 4. Each 16-byte entry from byte 6 holds the
    // image length at +8 and its file offset at +12.
    QCOMPARE(ico.u16(2), quint16(1));
    QCOMPARE(int(ico.u16(4)), int(std::size(kIcons)));
    for (int i = 0; i < int(std::size(kIcons)); ++i) {
        const Resource *image = resource(RtIcon, i + 1);
        QVERIFY(image);
        // The bytes stored in the .ico file must equal the resource byte for byte.
        const QByteArray stored = m_committedIcon.mid(ico.u32(6 + 16 * i + 12), ico.u32(6 + 16 * i + 8));
        QVERIFY2(stored == image->data, qPrintable(QStringLiteral("image %1 differs from tempello.ico").arg(i + 1)));
    }
}

void tst_WinResources::manifestBytes()
{
    const Resource *manifest = resource(RtManifest, 1);
    QVERIFY(manifest);
    // The embedded manifest must be the committed file byte for byte, so the checks below also
    // describe that file.
    QVERIFY(manifest->data == m_committedManifest);

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(manifest->data);
    QVERIFY2(!utf8.hasError(), "the manifest is not valid UTF-8");
    QVERIFY(!manifest->data.startsWith("\xEF\xBB\xBF"));
    QVERIFY(manifest->data.startsWith(R"(<?xml version="1.0" encoding="UTF-8")"));
    // CRLF line ends: every LF follows a CR and every CR precedes an LF.
    QVERIFY(manifest->data.count('\n') > 1);
    QCOMPARE(manifest->data.count("\r\n"), manifest->data.count('\n'));
    QCOMPARE(manifest->data.count('\r'), manifest->data.count('\n'));
}

void tst_WinResources::parseManifest()
{
    const Resource *manifest = resource(RtManifest, 1);
    // Without a manifest the lists stay empty, and manifestHasNoOtherElements then fails on the
    // count.
    if (!manifest)
        return;
    QXmlStreamReader xml(manifest->data);
    QList<int> open; // indexes of the open elements
    QStringList texts;
    QString lastEnded; // element that ended just before
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            m_manifestElements << describeElement(xml);
            texts << QString();
            // Open elements are kept as a stack of indexes, so text is added to the innermost open
            // element.
            open << int(m_manifestElements.size()) - 1;
            // Cleared so that a comment right after a start tag reads "after : " rather than
            // naming an older element.
            lastEnded.clear();
        } else if (xml.isCharacters() && !xml.isWhitespace() && !open.isEmpty()) {
            // Whitespace-only text, such as indentation, is skipped, so only real content such as
            // "True/pm" is attached.
            texts[open.last()] += xml.text().toString();
        } else if (xml.isEndElement()) {
            const int index = open.takeLast();
            if (!texts[index].isEmpty())
                m_manifestElements[index] += QLatin1String(" : ") + texts[index];
            lastEnded = xml.name().toString();
        } else if (xml.isComment()) {
            m_manifestComments << QStringLiteral("after %1: %2").arg(lastEnded, xml.text().toString().trimmed());
        }
    }
    // The error is only stored here and is checked by each manifest slot.
    if (xml.hasError())
        m_manifestError = xml.errorString();
}

void tst_WinResources::manifestElement_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("element");

    const QStringList expected = {
        kAsmV1 + " assembly manifestVersion=1.0",
        kAsmV1 + " assemblyIdentity name=Tempello.exe processorArchitecture=* type=win32 version=3.0.0.0",
        kAsmV2 + " trustInfo ",
        kAsmV2 + " security ",
        kAsmV2 + " requestedPrivileges ",
        kAsmV2 + " requestedExecutionLevel level=asInvoker uiAccess=False",
        kCompat + " compatibility ",
        kCompat + " application ",
        kCompat + " supportedOS Id={35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // Windows 7
        kCompat + " supportedOS Id={4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // Windows 8
        kCompat + " supportedOS Id={1f676c76-80e1-4239-95bb-83d0f6d0da78}", // Windows 8.1
        kCompat + " supportedOS Id={8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // Windows 10
        kAsmV1 + " dependency ",
        kAsmV1 + " dependentAssembly ",
        kAsmV1
            + " assemblyIdentity language=* name=Microsoft.Windows.Common-Controls processorArchitecture=* "
              "publicKeyToken=6595b64144ccf1df type=win32 version=6.0.0.0",
        kAsmV3 + " application ",
        kAsmV3 + " windowsSettings ",
        kSettings2005 + " dpiAware  : True/pm",
        kSettings2016 + " dpiAwareness  : permonitorv2,permonitor",
    };
    for (int i = 0; i < expected.size(); ++i) {
        // The second space-separated field is the local name, so rows are named like "1 assembly".
        const QString name = expected[i].section(QLatin1Char(' '), 1, 1);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i + 1).arg(name))) << i << expected[i];
    }
}

void tst_WinResources::manifestElement()
{
    QFETCH(int, index);
    QFETCH(QString, element);
    QVERIFY2(m_manifestError.isEmpty(), qPrintable(m_manifestError));
    // The bound is checked first, so a short list fails the test instead of indexing past its end.
    QVERIFY(index < m_manifestElements.size());
    QCOMPARE(m_manifestElements[index], element);
}

void tst_WinResources::manifestHasNoOtherElements()
{
    QVERIFY2(m_manifestError.isEmpty(), qPrintable(m_manifestError));
    // Nineteen, which is the length of the expected list in manifestElement_data.
    QCOMPARE(m_manifestElements.size(), 19);
}

void tst_WinResources::manifestComments()
{
    // Exactly two comments, each right after the DPI setting that it explains.
    QVERIFY2(m_manifestError.isEmpty(), qPrintable(m_manifestError));
    QCOMPARE(m_manifestComments,
             QStringList({QStringLiteral("after dpiAware: legacy"),
                          QStringLiteral("after dpiAwareness: falls back To pm If pmv2 Is Not available")}));
}

void tst_WinResources::versionBlockLayout()
{
    // The size that the layout rules give for this content: a 40-byte root
    // header, the 52-byte fixed part, the string table and the translation.
    const auto align4 = [](int n) { return (n + 3) / 4 * 4; };
    // The string table header is 6 bytes plus the 9 UTF-16 characters of "040904b0" with its NUL,
    // giving 24.
    int table = 6 + 18; // "040904b0"
    for (const auto &[key, value] : expectedVersionStrings()) {
        const int keyPart = align4(6 + 2 * (int(key.size()) + 1));
        // Worked example for Release/Final: the key is 6+16 = 22, padded to 24; the value adds 12
        // bytes, giving 36. An empty value adds nothing, so InternalName takes 32.
        table += align4(keyPart + (value.isEmpty() ? 0 : 2 * (int(value.size()) + 1)));
    }
    // The StringFileInfo header is 6 bytes plus 15 characters (30 bytes), giving 36. Its
    // VarFileInfo partner below is 32 for its header, 32 for the Translation header and 4 for the
    // value.
    const int stringFileInfo = 36 + table;
    const int varFileInfo = 32 + 32 + 4;
    const int expected = 40 + 52 + stringFileInfo + varFileInfo;

    const Resource *version = resource(RtVersion, 1);
    QVERIFY(version);
    QCOMPARE(int(version->data.size()), expected);
    // The block's own length field must agree with the resource's actual size.
    QCOMPARE(int(m_version.length), expected);
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(m_version.type, quint16(0));
    QCOMPARE(m_version.valueLength, quint16(52));
    QStringList children;
    for (const VersionNode &child : m_version.children)
        children << child.key;
    QCOMPARE(children, QStringList({QStringLiteral("StringFileInfo"), QStringLiteral("VarFileInfo")}));
}

void tst_WinResources::versionFixedPart()
{
    // The fixed part is thirteen 32-bit fields, which makes 52 bytes.
    QCOMPARE(m_version.value.size(), 52);
    const FixedFileInfo info = readFixedFileInfo(m_version.value);
    QCOMPARE(info.signature, 0xFEEF04BDu);
    QCOMPARE(info.structVersion, 0x00010000u); // 1.0
    // The major version is in the high 16 bits and the minor in the low 16 bits, so 3.0 reads as
    // 0x00030000.
    QCOMPARE(info.fileVersionMS, 0x00030000u); // 3.0
    QCOMPARE(info.fileVersionLS, 0x00000000u); // .0.0
    QCOMPARE(info.productVersionMS, 0x00030000u);
    QCOMPARE(info.productVersionLS, 0x00000000u);
    QCOMPARE(info.flagsMask, 0u);
    QCOMPARE(info.flags, 0u);
    QCOMPARE(info.fileOS, 4u);   // VOS__WINDOWS32
    QCOMPARE(info.fileType, 1u); // VFT_APP
    QCOMPARE(info.fileSubtype, 0u);
    QCOMPARE(info.fileDateMS, 0u);
    QCOMPARE(info.fileDateLS, 0u);
}

void tst_WinResources::versionStringTable()
{
    QVERIFY(!m_version.children.isEmpty());
    const VersionNode &fileInfo = m_version.children.first();
    QCOMPARE(fileInfo.type, quint16(1));
    QCOMPARE(fileInfo.valueLength, quint16(0));
    QCOMPARE(fileInfo.children.size(), 1); // one string table
    const VersionNode &table = fileInfo.children.first();
    QCOMPARE(table.key, QStringLiteral("040904b0")); // en-US, Unicode
    QCOMPARE(table.valueLength, quint16(0));
    // The table must have one entry per expected row, so versionString can compare them by index.
    QCOMPARE(table.children.size(), expectedVersionStrings().size());
}

void tst_WinResources::versionString_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QList<QPair<QString, QString>> rows = expectedVersionStrings();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].first)) << i << rows[i].first << rows[i].second;
}

void tst_WinResources::versionString()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(!m_version.children.isEmpty() && !m_version.children.first().children.isEmpty());
    const VersionNode &table = m_version.children.first().children.first();
    QVERIFY(index < table.children.size());
    const VersionNode &entry = table.children[index];
    QCOMPARE(entry.key, key);
    QCOMPARE(entry.type, quint16(1));
    QVERIFY(entry.children.isEmpty());
    if (value.isEmpty()) {
        // Present, stored without a value: no characters, not even a NUL.
        QCOMPARE(entry.valueLength, quint16(0));
        QVERIFY(entry.value.isEmpty());
        return;
    }
    // The value length is counted in characters and includes the terminating NUL, which ends the
    // bytes as two zero bytes.
    QCOMPARE(entry.text(), value);
    QCOMPARE(int(entry.valueLength), int(value.size()) + 1); // with its NUL
    QVERIFY(entry.value.endsWith(QByteArray(2, '\0')));
}

void tst_WinResources::versionTranslation()
{
    QCOMPARE(m_version.children.size(), 2);
    const VersionNode &varInfo = m_version.children[1];
    QCOMPARE(varInfo.key, QStringLiteral("VarFileInfo"));
    QCOMPARE(varInfo.children.size(), 1);
    const VersionNode &translation = varInfo.children.first();
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QCOMPARE(translation.type, quint16(0));
    // The value is 4 bytes: the language 0x0409 followed by the code page 0x04B0. These match the
    // "040904b0" key of the string table.
    QCOMPARE(translation.valueLength, quint16(4));
    ByteReader reader(translation.value);
    QCOMPARE(reader.u16(0), quint16(0x0409));
    QCOMPARE(reader.u16(2), quint16(0x04B0));
}

// Only files are read here, so the test needs no GUI application object.
QTEST_GUILESS_MAIN(tst_WinResources)
#include "tst_winresources.moc"
