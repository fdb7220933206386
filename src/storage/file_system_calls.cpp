// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system_calls.h"

#include <cstdio>
#include <unistd.h>

// Passes each call straight to the operating system and leaves its result and errno untouched, so
// short writes and interrupted calls are the caller's to handle. system() hands out one shared,
// stateless object made on first use.
ssize_t FileSystemCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileSystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::close(int fd) {
    return ::close(fd);
}

int FileSystemCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileSystemCalls::link(const char* existing, const char* newName) {
    return ::link(existing, newName);
}

FileSystemCalls& FileSystemCalls::system() {
    static FileSystemCalls calls;
    return calls;
}
