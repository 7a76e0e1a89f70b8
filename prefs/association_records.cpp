/*
 * Encodes and decodes the fixed 1803-byte records of fa.dat and keeps the whole file in memory. A
 * single table, kFields, gives each value's offset and size, and encoding, decoding and searching
 * all go through it. AssociationFile::open loads the file or creates it empty. count, find and
 * read slice data_ by record index. write builds a changed copy, writes it atomically and only
 * then replaces data_.
 */
#include "prefs/association_records.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace brisk {

namespace {

// The member pointer lets a single loop fill or read every field of AssociationValues.
struct Field {
    std::string AssociationValues::*member;
    std::size_t at;
    std::size_t size;  // with the length byte
};

// Each value field is 256 bytes: one length byte plus up to 255 text bytes.
constexpr std::size_t kValueField = kAssociationValueLength + 1;
// The extension field takes 11 bytes at offset 0, followed by seven 256-byte fields. For example,
// description starts at 11 + 256 = 267, and ddeApplication starts at 1547 and ends at 1803.
constexpr std::array<Field, 8> kFields{{
    {&AssociationValues::extension, 0, kAssociationExtensionLength + 1},
    {&AssociationValues::fileType, 11, kValueField},
    {&AssociationValues::description, 11 + kValueField, kValueField},
    {&AssociationValues::icon, 11 + 2 * kValueField, kValueField},
    {&AssociationValues::command, 11 + 3 * kValueField, kValueField},
    {&AssociationValues::ddeMessage, 11 + 4 * kValueField, kValueField},
    {&AssociationValues::ddeTopic, 11 + 5 * kValueField, kValueField},
    {&AssociationValues::ddeApplication, 11 + 6 * kValueField, kValueField},
}};
// 11 + 7 × 256 = 1803, so the table covers the record exactly, with no gap.
static_assert(11 + 7 * kValueField == kAssociationRecordSize);

std::string fieldText(std::string_view bytes, const Field& f) {
    // The length byte is clamped to the field's capacity. For example, a length byte of 200 in the
    // extension field reads only 10 bytes.
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(bytes[f.at]), f.size - 1);
    return std::string(bytes.substr(f.at + 1, length));
}

}  // namespace

std::string encodeAssociationRecord(const AssociationValues& values) {
    // The record starts zero-filled, so the bytes after a short text are NUL.
    std::string bytes(kAssociationRecordSize, '\0');
    for (const Field& f : kFields) {
        const std::string& text = values.*f.member;
        // A text longer than its field is cut; for example, a 300-byte command stores its first
        // 255 bytes.
        const std::size_t length = std::min(text.size(), f.size - 1);
        bytes[f.at] = static_cast<char>(length);
        std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(f.at + 1));
    }
    return bytes;
}

AssociationValues decodeAssociationRecord(std::string_view bytes) {
    AssociationValues values;
    // A slice of the wrong size decodes to all-empty values.
    if (bytes.size() != kAssociationRecordSize) {
        return values;
    }
    for (const Field& f : kFields) {
        values.*f.member = fieldText(bytes, f);
    }
    return values;
}

FileError AssociationFile::open(const std::string& path) {
    path_ = path;
    data_.clear();
    if (!fileExists(path)) {
        // A missing file is created empty; data_ was already cleared, so count() is 0 either way.
        return writeFileAtomically(path, data_);
    }
    ReadResult r = readWholeFile(path);
    if (r.error) {
        return r.error;
    }
    data_ = std::move(r.data);
    return std::nullopt;
}

int64_t AssociationFile::count() const {
    // Integer division, so trailing bytes that do not make a whole record are not counted.
    return static_cast<int64_t>(data_.size() / kAssociationRecordSize);
}

std::optional<int64_t> AssociationFile::find(std::string_view extension) const {
    const std::string_view data(data_);
    // A linear scan that returns the first match, comparing bytes case-sensitively.
    for (int64_t i = 0; i < count(); ++i) {
        const auto record = data.substr(static_cast<std::size_t>(i) * kAssociationRecordSize,
                                        kAssociationRecordSize);
        if (fieldText(record, kFields[0]) == extension) {
            return i;
        }
    }
    return std::nullopt;
}

AssociationValues AssociationFile::read(int64_t index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return decodeAssociationRecord(std::string_view(data_).substr(
        static_cast<std::size_t>(index) * kAssociationRecordSize, kAssociationRecordSize));
}

FileError AssociationFile::write(int64_t index, const AssociationValues& values) {
    // index == count() is allowed and appends; anything beyond it returns EINVAL.
    if (index < 0 || index > count()) {
        return fileErrorText(path_, EINVAL);
    }
    std::string data = data_;
    const std::size_t at = static_cast<std::size_t>(index) * kAssociationRecordSize;
    if (data.size() < at + kAssociationRecordSize) {
        // Growing pads with NULs, and when a partial trailing record exists the appended record
        // overwrites it.
        data.resize(at + kAssociationRecordSize);
    }
    data.replace(at, kAssociationRecordSize, encodeAssociationRecord(values));
    if (FileError err = writeFileAtomically(path_, data)) {
        return err;
    }
    // data_ changes only after the file was written, so memory and disk stay equal when the write
    // fails.
    data_ = std::move(data);
    return std::nullopt;
}

}  // namespace brisk
