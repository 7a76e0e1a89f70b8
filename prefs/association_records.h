#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace brisk {

// fa.dat: one fixed record per extension ever taken over, no header. Each field is a length
// byte and that many bytes of text, padded to its size; longer texts are cut.
inline constexpr std::size_t kAssociationRecordSize = 1803;
inline constexpr std::size_t kAssociationExtensionLength = 10;
inline constexpr std::size_t kAssociationValueLength = 255;

// The eight values of one extension's association.
struct AssociationValues {
    std::string extension;  // with its dot
    std::string fileType;
    std::string description;
    std::string icon;
    std::string command;
    std::string ddeMessage;
    std::string ddeTopic;
    std::string ddeApplication;

    bool operator==(const AssociationValues&) const = default;
};

std::string encodeAssociationRecord(const AssociationValues& values);
// Reads a record of kAssociationRecordSize bytes (anything else gives empty values); a length
// byte larger than its field reads as the whole field.
AssociationValues decodeAssociationRecord(std::string_view bytes);

// fa.dat held in memory. Every write rewrites the whole file through a temporary file, so a
// failure leaves the file as it was. Bytes past the last whole record are kept until a record
// is appended over them.
class AssociationFile {
public:
    // Reads the file, creating it empty when it does not exist.
    FileError open(const std::string& path);
    int64_t count() const;
    // The first record whose extension is exactly `extension`.
    std::optional<int64_t> find(std::string_view extension) const;
    AssociationValues read(int64_t index) const;
    // Writes at a record's position; `count()` appends.
    FileError write(int64_t index, const AssociationValues& values);

private:
    std::string path_;
    std::string data_;
};

}  // namespace brisk
