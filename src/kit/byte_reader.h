// One byte reader for every decoder of the kit: little- and big-endian numbers from a
// span of bytes. A read past the end sets a flag and gives 0, so a decoder reads a
// whole stage and checks the flag once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillon::kit {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes), position_(position) {
        if (position_ > bytes_.size()) {
            position_ = bytes_.size();
            pastEnd_ = true;
        }
    }

    std::size_t position() const { return position_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool pastEnd() const { return pastEnd_; }
    bool atEnd() const { return position_ == bytes_.size(); }

    std::uint8_t u8() {
        if (position_ >= bytes_.size()) {
            pastEnd_ = true;
            return 0;
        }
        return bytes_[position_++];
    }

    std::uint16_t u16le() {
        if (!has(2)) return 0;
        const std::uint16_t value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
        position_ += 2;
        return value;
    }

    std::uint32_t u32le() {
        if (!has(4)) return 0;
        const std::uint32_t value = static_cast<std::uint32_t>(bytes_[position_]) |
                                    (static_cast<std::uint32_t>(bytes_[position_ + 1]) << 8) |
                                    (static_cast<std::uint32_t>(bytes_[position_ + 2]) << 16) |
                                    (static_cast<std::uint32_t>(bytes_[position_ + 3]) << 24);
        position_ += 4;
        return value;
    }

    std::int32_t i32le() { return static_cast<std::int32_t>(u32le()); }

    std::uint16_t u16be() {
        if (!has(2)) return 0;
        const std::uint16_t value = static_cast<std::uint16_t>((bytes_[position_] << 8) | bytes_[position_ + 1]);
        position_ += 2;
        return value;
    }

    std::uint32_t u32be() {
        if (!has(4)) return 0;
        const std::uint32_t value = (static_cast<std::uint32_t>(bytes_[position_]) << 24) |
                                    (static_cast<std::uint32_t>(bytes_[position_ + 1]) << 16) |
                                    (static_cast<std::uint32_t>(bytes_[position_ + 2]) << 8) |
                                    static_cast<std::uint32_t>(bytes_[position_ + 3]);
        position_ += 4;
        return value;
    }

    // The next `count` bytes, or an empty span (and the flag) when fewer are left.
    std::span<const std::uint8_t> bytes(std::size_t count) {
        if (!has(count)) return {};
        const auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

    void skip(std::size_t count) {
        if (has(count)) position_ += count;
    }

    // Moves to an absolute offset; an offset beyond the end sets the flag.
    void seek(std::size_t offset) {
        if (offset > bytes_.size()) {
            position_ = bytes_.size();
            pastEnd_ = true;
            return;
        }
        position_ = offset;
    }

  private:
    bool has(std::size_t count) {
        if (count > bytes_.size() - position_) {
            position_ = bytes_.size();
            pastEnd_ = true;
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_;
    bool pastEnd_ = false;
};

} // namespace quillon::kit
