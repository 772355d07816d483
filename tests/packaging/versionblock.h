#pragma once

// Parses a VS_VERSIONINFO resource into its tree of nodes, checking the
// layout rules on the way: every length inside its parent, keys
// NUL-terminated, keys, values and children on 4-byte boundaries.

#include <QByteArray>
#include <QList>
#include <QString>

namespace winres {

struct VersionNode
{
    quint16 length = 0;      // wLength: the node with its value and children
    quint16 valueLength = 0; // wValueLength: UTF-16 units for text, bytes for binary
    quint16 type = 0;        // wType: 1 text, 0 binary
    QString key;
    QByteArray value; // raw value bytes, as stored
    QList<VersionNode> children;

    // A text value without its terminating NUL.
    QString text() const;
};

// Parses the node at the start of data; the node must fill data exactly.
// Sets *error on the first rule broken.
VersionNode parseVersionBlock(const QByteArray &data, QString *error);

struct FixedFileInfo
{
    quint32 signature = 0;
    quint32 structVersion = 0;
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
    quint32 productVersionMS = 0;
    quint32 productVersionLS = 0;
    quint32 flagsMask = 0;
    quint32 flags = 0;
    quint32 fileOS = 0;
    quint32 fileType = 0;
    quint32 fileSubtype = 0;
    quint32 fileDateMS = 0;
    quint32 fileDateLS = 0;
};

// The root's 52-byte value.
FixedFileInfo readFixedFileInfo(const QByteArray &value);

} // namespace winres
