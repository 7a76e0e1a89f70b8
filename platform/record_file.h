#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace brisk {

// A file of fixed-size records, opened for reading and writing and kept open.
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file, creating it empty when it does not exist.
    FileError open(const std::string& path, std::size_t recordSize);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    std::size_t recordSize() const { return recordSize_; }
    // Whole records in the file; a trailing partial record does not count.
    int64_t count() const;
    FileError read(int64_t index, std::string& record) const;
    FileError write(int64_t index, const std::string& record);

private:
    int fd_ = -1;
    std::size_t recordSize_ = 0;
    std::string path_;
};

}  // namespace brisk
