/*
 * Keeps one file descriptor open and treats the file as an array of records of recordSize bytes
 * each, with record i starting at byte i * recordSize. Reads and writes go through pread and
 * pwrite at that offset, so no shared file position is involved. Both loop until the whole record
 * has moved, retry on EINTR, and return an empty FileError on success.
 */
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brisk {

RecordFile::~RecordFile() {
    close();
}

FileError RecordFile::open(const std::string& path, std::size_t recordSize) {
    // Closing first means a second open never leaks the old descriptor. If this open then fails,
    // fd_ stays -1 and the object reports not open.
    close();
    path_ = path;  // named in the errors of a file that did not open too
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fileErrorText(path, errno);
    }
    fd_ = fd;
    recordSize_ = recordSize;
    return std::nullopt;
}

void RecordFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

int64_t RecordFile::count() const {
    struct stat st {};
    if (fd_ < 0 || recordSize_ == 0 || ::fstat(fd_, &st) != 0) {
        return 0;
    }
    // Integer division drops a trailing partial record: with recordSize 64 and a 200-byte file,
    // this gives 3 and the last 8 bytes are ignored.
    return static_cast<int64_t>(st.st_size) / static_cast<int64_t>(recordSize_);
}

FileError RecordFile::read(int64_t index, std::string& record) const {
    // Only existing whole records can be read. A zero record size makes count() 0, so every read
    // fails here.
    if (fd_ < 0 || index < 0 || index >= count()) {
        return fileErrorText(path_, EINVAL);
    }
    record.assign(recordSize_, '\0');
    off_t at = static_cast<off_t>(index) * static_cast<off_t>(recordSize_);
    std::size_t done = 0;
    while (done < recordSize_) {
        ssize_t n =
            ::pread(fd_, record.data() + done, recordSize_ - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte pread means the file ended before the record did, for instance because it
        // shrank after count(); this is reported as EIO.
        if (n <= 0) {
            return fileErrorText(path_, n < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

FileError RecordFile::write(int64_t index, const std::string& record) {
    // Unlike read, any non-negative index is accepted. Writing past the end extends the file, and
    // POSIX fills any gap with zero bytes.
    if (fd_ < 0 || index < 0 || record.size() != recordSize_) {
        return fileErrorText(path_, EINVAL);
    }
    off_t at = static_cast<off_t>(index) * static_cast<off_t>(recordSize_);
    std::size_t done = 0;
    while (done < recordSize_) {
        ssize_t n =
            ::pwrite(fd_, record.data() + done, recordSize_ - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return fileErrorText(path_, n < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

}  // namespace brisk
