#pragma once

#include <QString>

#include <sys/types.h>

// What a file on disk is, cheaply compared: its device and inode, size and
// modification time. Two identities differ when another program replaced,
// wrote or deleted the file since the first was taken.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // The identity of the file a path names (links followed); not `exists` when there is none.
    static FileIdentity of(const QString &path);
    static FileIdentity ofDescriptor(int fd);

    bool operator==(const FileIdentity &other) const = default;
};

// The system's reason for an error number ("Permission denied").
QString systemReason(int error);
