#pragma once

// Reads Windows resources back from a compiled resource file (.res) or from a
// PE executable, without any Windows API, so that the Linux build can check
// what the Windows build embeds.

#include <QByteArray>
#include <QList>
#include <QString>

namespace winres {

// Little-endian reads that fail softly: a read past the end returns 0 and
// marks the reader, so a parser can check once at the end.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    quint8 u8(qsizetype offset);
    quint16 u16(qsizetype offset);
    quint32 u32(qsizetype offset);
    QByteArray slice(qsizetype offset, qsizetype length);
    bool failed() const { return m_failed; }
    qsizetype size() const { return m_bytes.size(); }

private:
    bool inRange(qsizetype offset, qsizetype length);

    const QByteArray &m_bytes;
    bool m_failed = false;
};

// Resource types used by the program.
enum ResourceType : quint16 {
    RtIcon = 3,
    RtGroupIcon = 14,
    RtVersion = 16,
    RtManifest = 24,
};

struct Resource
{
    int type = -1; // -1 when the type is a name, not a number
    int id = -1;   // -1 when the resource is named
    QString typeName;
    QString idName;
    quint16 language = 0;
    QByteArray data;
};

// The resources of a .res file in file order; sets *error and returns what it
// read so far when the file is malformed.
QList<Resource> readResFile(const QByteArray &bytes, QString *error);

struct PeHeader
{
    quint16 machine = 0;
    quint16 characteristics = 0;
    quint16 optionalMagic = 0;
    quint16 majorOsVersion = 0;
    quint16 minorOsVersion = 0;
    quint16 majorSubsystemVersion = 0;
    quint16 minorSubsystemVersion = 0;
    quint16 subsystem = 0;
};

struct PeImage
{
    PeHeader header;
    QList<Resource> resources; // in directory order: type, then name, then language
};

// Parses a 64-bit (PE32+) image's headers and walks its resource directory.
PeImage readPeImage(const QByteArray &bytes, QString *error);

// The first resource with the given type and id, or nullptr.
const Resource *findResource(const QList<Resource> &resources, int type, int id);

} // namespace winres
