/*
 * Walks a VS_VERSIONINFO byte block recursively into a VersionNode tree and decodes the fixed file
 * info value. parseVersionBlock clears the error string and hands it to a VersionParser. For each
 * node, parseNode reads three 16-bit header words, a NUL-terminated UTF-16 key, a 4-byte-aligned
 * value and then the children, each kept within its parent's end. All reads go through ByteReader,
 * so bytes outside the buffer read as zero and set its failed flag. The first broken rule is kept
 * in the shared error string, and once it is set no further children are parsed.
 */
#include "versionblock.h"

#include "winresources.h"

namespace winres {

// Pairs bytes little-endian into UTF-16 units and stops at the first NUL unit; a lone trailing
// byte is dropped, so a 5-byte value yields at most two characters.
QString VersionNode::text() const
{
    QString result;
    for (qsizetype i = 0; i + 1 < value.size(); i += 2) {
        const quint16 unit = quint16(quint8(value[i]) | (quint8(value[i + 1]) << 8));
        if (unit == 0)
            break;
        result.append(QChar(unit));
    }
    return result;
}

namespace {

qsizetype align4(qsizetype offset)
{
    // Rounds up to the next multiple of 4: 13 becomes 16, 16 stays 16.
    return (offset + 3) & ~qsizetype(3);
}

class VersionParser
{
public:
    VersionParser(const QByteArray &data, QString *error)
        : m_data(data)
        , m_reader(data)
        , m_error(error)
    {
    }

    // Parses the node at offset, which must end by limit.
    VersionNode parseNode(qsizetype offset, qsizetype limit)
    {
        VersionNode node;
        node.length = m_reader.u16(offset);
        node.valueLength = m_reader.u16(offset + 2);
        node.type = m_reader.u16(offset + 4);
        // The length covers the header, key, value and all children, so end bounds every read
        // below; a length under 6 could not hold the header itself.
        const qsizetype end = offset + node.length;
        if (m_reader.failed() || offset % 4 != 0 || node.length < 6 || end > limit) {
            fail(QStringLiteral("node at %1 does not fit its parent").arg(offset));
            return node;
        }
        if (node.type > 1) {
            fail(QStringLiteral("node at %1 has type %2").arg(offset).arg(node.type));
            return node;
        }

        qsizetype cursor = offset + 6;
        bool terminated = false;
        while (cursor + 2 <= end) {
            const quint16 unit = m_reader.u16(cursor);
            cursor += 2;
            if (unit == 0) {
                terminated = true;
                break;
            }
            node.key.append(QChar(unit));
        }
        if (!terminated) {
            fail(QStringLiteral("key of node at %1 has no terminating NUL").arg(offset));
            return node;
        }

        // Text lengths count UTF-16 units, so valueLength 5 means 10 bytes; binary lengths are
        // already bytes.
        const qsizetype valueBytes = node.type == 1 ? 2 * qsizetype(node.valueLength) : node.valueLength;
        if (valueBytes > 0) {
            cursor = align4(cursor);
            if (cursor + valueBytes > end) {
                fail(QStringLiteral("value of \"%1\" runs past its node").arg(node.key));
                return node;
            }
            node.value = m_data.mid(cursor, valueBytes);
            cursor += valueBytes;
        }

        // Children follow, each on a 4-byte boundary; padding is zero.
        while (align4(cursor) < end && m_error->isEmpty()) {
            // The gap before each child must be zero. The loop ends once fewer than 4 bytes remain
            // or any node, nested ones included, has set the error.
            if (!isZero(cursor, align4(cursor))) {
                fail(QStringLiteral("non-zero padding inside \"%1\"").arg(node.key));
                return node;
            }
            cursor = align4(cursor);
            node.children.append(parseNode(cursor, end));
            // A failed child may carry a bogus length; the error check in the loop condition stops
            // parsing at the offset it produces.
            cursor += node.children.last().length;
        }
        // Whatever trails the last child, at most three padding bytes, must also be zero.
        if (cursor > end || !isZero(cursor, end))
            fail(QStringLiteral("\"%1\" ends in the middle of its last child").arg(node.key));
        return node;
    }

private:
    bool isZero(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            if (m_reader.u8(i) != 0)
                return false;
        }
        return true;
    }

    void fail(const QString &message)
    {
        // Only the first message is kept, so the rule that broke first is reported even when
        // enclosing nodes fail afterwards.
        if (m_error->isEmpty())
            *m_error = message;
    }

    // Held by reference, so the byte array must outlive the parser.
    const QByteArray &m_data;
    ByteReader m_reader;
    QString *m_error;
};

} // namespace

VersionNode parseVersionBlock(const QByteArray &data, QString *error)
{
    error->clear();
    VersionParser parser(data, error);
    VersionNode root = parser.parseNode(0, data.size());
    // Catches extra bytes after the root, since the root alone must fill the buffer.
    if (error->isEmpty() && root.length != data.size())
        *error = QStringLiteral("the block says %1 bytes but the resource holds %2").arg(root.length).arg(data.size());
    return root;
}

FixedFileInfo readFixedFileInfo(const QByteArray &value)
{
    ByteReader reader(value);
    FixedFileInfo info;
    quint32 *fields[] = {&info.signature,        &info.structVersion,    &info.fileVersionMS, &info.fileVersionLS,
                         &info.productVersionMS, &info.productVersionLS, &info.flagsMask,     &info.flags,
                         &info.fileOS,           &info.fileType,         &info.fileSubtype,   &info.fileDateMS,
                         &info.fileDateLS};
    // Thirteen little-endian 32-bit fields at offsets 0 to 48 fill the 52 bytes; a shorter value
    // leaves the missing fields zero, and the reader's failure is not reported.
    for (int i = 0; i < 13; ++i)
        *fields[i] = reader.u32(4 * i);
    return info;
}

} // namespace winres
