/*
 * Reads little-endian fields from raw bytes and extracts Windows resources from either a compiled
 * .res file or a PE32+ image. ByteReader returns zero for any read outside the buffer and latches
 * a failed flag, so callers read a whole header and then check failed() once. readResFile steps
 * through .res entries one after another. readPeImage parses the DOS, COFF, optional and section
 * headers, and PeResourceWalker then descends the type, name and language directory levels,
 * mapping RVAs to file offsets through the sections. Both produce flat Resource lists that
 * findResource searches.
 */
#include "winresources.h"

namespace winres {

bool ByteReader::inRange(qsizetype offset, qsizetype length)
{
    // Comparing offset against size minus length avoids overflowing offset plus length. The flag
    // is never cleared, so one bad read marks every later result as suspect.
    if (offset < 0 || length < 0 || offset > m_bytes.size() - length) {
        m_failed = true;
        return false;
    }
    return true;
}

quint8 ByteReader::u8(qsizetype offset)
{
    return inRange(offset, 1) ? quint8(m_bytes[offset]) : 0;
}

quint16 ByteReader::u16(qsizetype offset)
{
    // Built from two byte reads, so a value straddling the end keeps only its in-range low byte
    // and sets the flag.
    return quint16(u8(offset) | (u8(offset + 1) << 8));
}

quint32 ByteReader::u32(qsizetype offset)
{
    return quint32(u16(offset)) | (quint32(u16(offset + 2)) << 16);
}

QByteArray ByteReader::slice(qsizetype offset, qsizetype length)
{
    return inRange(offset, length) ? m_bytes.mid(offset, length) : QByteArray();
}

namespace {

qsizetype align4(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

// A .res name or type field: 0xFFFF and a number, or a NUL-terminated UTF-16
// string. Returns the offset just after it.
qsizetype readResNameField(ByteReader &reader, qsizetype offset, int *number, QString *name)
{
    // 0xFFFF marks an ordinal: the next word is the number and the field takes 4 bytes. Otherwise
    // number is -1 and the name runs to its NUL, or to the buffer end once the reader fails.
    if (reader.u16(offset) == 0xFFFF) {
        *number = reader.u16(offset + 2);
        return offset + 4;
    }
    *number = -1;
    while (!reader.failed()) {
        const quint16 unit = reader.u16(offset);
        offset += 2;
        if (unit == 0)
            break;
        name->append(QChar(unit));
    }
    return offset;
}

} // namespace

QList<Resource> readResFile(const QByteArray &bytes, QString *error)
{
    QList<Resource> resources;
    ByteReader reader(bytes);
    qsizetype offset = 0;
    bool first = true;
    while (offset < bytes.size()) {
        const quint32 dataSize = reader.u32(offset);
        const quint32 headerSize = reader.u32(offset + 4);
        Resource resource;
        qsizetype field = readResNameField(reader, offset + 8, &resource.type, &resource.typeName);
        field = readResNameField(reader, field, &resource.id, &resource.idName);
        field = align4(field);
        // After the aligned name fields come DataVersion (4 bytes), MemoryFlags (2), LanguageId
        // (2), Version (4) and Characteristics (4), hence the +6 here and the 16-byte check below.
        resource.language = reader.u16(field + 6); // after DataVersion and MemoryFlags
        // Data starts headerSize bytes after the entry's start, not after the parsed fields.
        resource.data = reader.slice(offset + headerSize, dataSize);
        // One check after all reads covers a read past the end, a header under the 32-byte
        // minimum, and name fields that overflow the declared header size.
        if (reader.failed() || headerSize < 32 || field + 16 > offset + headerSize) {
            *error = QStringLiteral("malformed resource header at offset %1").arg(offset);
            return resources;
        }
        // A .res file opens with an empty entry that only marks its format.
        const bool formatMarker = first && dataSize == 0 && resource.type == 0 && resource.id == 0;
        if (!formatMarker)
            resources.append(resource);
        first = false;
        // Entries are padded to 4 bytes: at offset 0 with a 32-byte header and 6 data bytes, the
        // next entry starts at 40, not 38.
        offset = align4(offset + headerSize + dataSize);
    }
    return resources;
}

namespace {

// Holds only the fields needed to map RVAs to file offsets.
struct Section
{
    quint32 virtualAddress;
    quint32 virtualSize;
    quint32 rawOffset;
    quint32 rawSize;
};

class PeResourceWalker
{
public:
    // The reader and section list are held by reference and must outlive the walker; m_error is
    // only set by walk, so fail must not run before it.
    PeResourceWalker(ByteReader &reader, const QList<Section> &sections, quint32 rootRva)
        : m_reader(reader)
        , m_sections(sections)
        , m_rootRva(rootRva)
    {
    }

    bool walk(QList<Resource> *resources, QString *error)
    {
        m_error = error;
        const qsizetype root = fileOffset(m_rootRva);
        if (root < 0)
            return fail(QStringLiteral("resource directory lies outside every section"));
        return walkDirectory(root, 0, Resource(), resources);
    }

private:
    qsizetype fileOffset(quint32 rva) const
    {
        for (const Section &section : m_sections) {
            // Raw and virtual sizes can differ, so the larger one decides the match. A section at
            // RVA 0x3000 with raw offset 0x400 maps RVA 0x3010 to file offset 0x410.
            const quint32 extent = qMax(section.virtualSize, section.rawSize);
            if (rva >= section.virtualAddress && rva - section.virtualAddress < extent)
                return qsizetype(section.rawOffset) + (rva - section.virtualAddress);
        }
        return -1;
    }

    bool fail(const QString &message)
    {
        *m_error = message;
        return false;
    }

    // Directory levels: 0 type, 1 name, 2 language.
    bool walkDirectory(qsizetype directory, int level, Resource path, QList<Resource> *resources)
    {
        // The depth limit also stops directory pointers that loop back from recursing without end.
        if (level > 2)
            return fail(QStringLiteral("resource directory nested deeper than three levels"));
        // Named and numbered entry counts sit at offsets 12 and 14 of the 16-byte directory
        // header; all entries follow as 8-byte records.
        const int entries = m_reader.u16(directory + 12) + m_reader.u16(directory + 14);
        for (int i = 0; i < entries; ++i) {
            const qsizetype entry = directory + 16 + qsizetype(i) * 8;
            const quint32 nameField = m_reader.u32(entry);
            const quint32 target = m_reader.u32(entry + 4);
            if (m_reader.failed())
                return fail(QStringLiteral("resource directory runs past the end of the file"));
            int number = int(nameField & 0xFFFF);
            QString name;
            // A set high bit makes the low 31 bits an offset from the directory root to a
            // length-prefixed name.
            if (nameField & 0x80000000u) {
                number = -1;
                name = readName(rootOffset() + (nameField & 0x7FFFFFFFu));
            }
            // Each level copies the path so far and fills in one part, so each leaf carries its
            // type, id and language together.
            Resource next = path;
            if (level == 0) {
                next.type = number;
                next.typeName = name;
            } else if (level == 1) {
                next.id = number;
                next.idName = name;
            } else {
                next.language = quint16(number);
            }
            const qsizetype child = rootOffset() + (target & 0x7FFFFFFFu);
            // A set high bit points to a subdirectory; otherwise to a data entry, whose first word
            // is an RVA rather than a root-relative offset, followed by its size.
            if (target & 0x80000000u) {
                if (!walkDirectory(child, level + 1, next, resources))
                    return false;
            } else {
                if (level != 2)
                    return fail(QStringLiteral("resource data entry above the language level"));
                const qsizetype data = fileOffset(m_reader.u32(child));
                next.data = m_reader.slice(data, m_reader.u32(child + 4));
                // A -1 offset makes slice fail, which is why both are checked after the read.
                if (data < 0 || m_reader.failed())
                    return fail(QStringLiteral("resource data lies outside the file"));
                resources->append(next);
            }
        }
        return true;
    }

    // Recomputed on each call; walk has already rejected a root outside every section.
    qsizetype rootOffset() const { return fileOffset(m_rootRva); }

    QString readName(qsizetype offset)
    {
        // Names carry a 16-bit unit count and no terminating NUL.
        const int length = m_reader.u16(offset);
        QString name;
        for (int i = 0; i < length; ++i)
            name.append(QChar(m_reader.u16(offset + 2 + 2 * i)));
        return name;
    }

    ByteReader &m_reader;
    const QList<Section> &m_sections;
    quint32 m_rootRva;
    QString *m_error = nullptr;
};

} // namespace

PeImage readPeImage(const QByteArray &bytes, QString *error)
{
    PeImage image;
    const auto failWith = [&](const char *message) {
        *error = QString::fromLatin1(message);
        return image;
    };
    ByteReader reader(bytes);
    if (reader.u16(0) != 0x5A4D)
        return failWith("no MZ signature");
    // The 32-bit value at 0x3C gives the file offset of the PE signature.
    const qsizetype pe = reader.u32(0x3C);
    if (reader.u32(pe) != 0x00004550)
        return failWith("no PE signature");

    const qsizetype coff = pe + 4;
    image.header.machine = reader.u16(coff);
    const int sectionCount = reader.u16(coff + 2);
    // The section table starts after the optional header, whose size comes from this field rather
    // than a fixed value.
    const int optionalSize = reader.u16(coff + 16);
    image.header.characteristics = reader.u16(coff + 18);

    const qsizetype optional = coff + 20;
    image.header.optionalMagic = reader.u16(optional);
    if (image.header.optionalMagic != 0x20B)
        return failWith("not a PE32+ (64-bit) optional header");
    image.header.majorOsVersion = reader.u16(optional + 40);
    image.header.minorOsVersion = reader.u16(optional + 42);
    image.header.majorSubsystemVersion = reader.u16(optional + 48);
    image.header.minorSubsystemVersion = reader.u16(optional + 50);
    image.header.subsystem = reader.u16(optional + 68);
    const quint32 directoryCount = reader.u32(optional + 108);
    // Data directories are 8-byte RVA and size pairs starting at 112; index 2 is the resource
    // directory, read only if at least three entries are declared.
    const quint32 resourceRva = directoryCount > 2 ? reader.u32(optional + 112 + 2 * 8) : 0;

    QList<Section> sections;
    const qsizetype table = optional + optionalSize;
    for (int i = 0; i < sectionCount; ++i) {
        const qsizetype header = table + qsizetype(i) * 40;
        // Header fields VirtualSize at 8, VirtualAddress at 12, SizeOfRawData at 16 and
        // PointerToRawData at 20 are reordered to match Section.
        sections.append(
            {reader.u32(header + 12), reader.u32(header + 8), reader.u32(header + 20), reader.u32(header + 16)});
    }
    // Failed reads so far all returned zero and are caught here together.
    if (reader.failed())
        return failWith("headers run past the end of the file");
    if (resourceRva == 0)
        return failWith("the image has no resource directory");

    PeResourceWalker walker(reader, sections, resourceRva);
    // walk reports through error; the image comes back with whatever resources were collected
    // before any failure.
    walker.walk(&image.resources, error);
    return image;
}

const Resource *findResource(const QList<Resource> &resources, int type, int id)
{
    // Returns the first match regardless of language; named entries carry -1 as type or id. The
    // pointer stays valid only while the list is unchanged.
    for (const Resource &resource : resources) {
        if (resource.type == type && resource.id == id)
            return &resource;
    }
    return nullptr;
}

} // namespace winres
