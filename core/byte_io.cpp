/*
 * Implements the writer and the three readers declared in core/byte_io.h. ByteWriter either keeps
 * every byte in memory or, when given a capacity and a sink, buffers bytes and hands them to the
 * sink in order. ByteReader reads from one contiguous image. StreamByteReader copies from a
 * pulling source through its own buffer. LentPieceReader reads in place from borrowed pieces.
 * Every reader turns bytes past the expected end into zeros, marks itself failed and still
 * advances pos_ by the full amount asked for.
 */
#include "core/byte_io.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace kv {

// The capacity is at least 8 so that, once Room() has flushed, the widest field (an 8-byte Put)
// always fits. A streaming writer therefore never gets capacity_ 0, which marks the in-memory
// writer.
ByteWriter::ByteWriter(std::size_t buffer_size, Sink sink)
    : sink_(std::move(sink)), capacity_(std::max<std::size_t>(buffer_size, 8)) {
    // One allocation up front, so appends up to the capacity never reallocate.
    bytes_.reserve(capacity_);
}

void ByteWriter::Hand(std::string_view bytes) {
    // handed_ counts bytes even after the sink has failed, so size() still reports everything
    // written.
    handed_ += bytes.size();
    if (sink_ok_ && !bytes.empty()) sink_ok_ = sink_(bytes);
}

bool ByteWriter::Flush() {
    // An in-memory writer hands nothing over and keeps its bytes; sink_ok_ stays true, so Flush()
    // returns true.
    if (capacity_ != 0) {
        Hand(bytes_);
        bytes_.clear();
    }
    return sink_ok_;
}

void ByteWriter::Spill(const void* p, std::size_t n) {
    const char* c = static_cast<const char*>(p);
    // Held bytes are flushed first so the sink receives everything in write order. For example,
    // with capacity 8 and 5 bytes held, Bytes() of 6 bytes flushes the 5 and then appends the 6.
    Flush();
    if (n >= capacity_)
        Hand(std::string_view(c, n));
    else
        bytes_.append(c, n);
}

// Writes in steps that never overfill the buffer. With capacity 8 and 6 bytes held, Zeros(5)
// appends 2 bytes, then Room(1) flushes, then it appends 3.
void ByteWriter::Zeros(std::size_t n) {
    while (n > 0) {
        Room(1);
        const std::size_t step = capacity_ != 0 ? std::min(n, capacity_ - bytes_.size()) : n;
        bytes_.append(step, '\0');
        n -= step;
    }
}

void ByteWriter::F32(float v) {
    Put(std::bit_cast<std::uint32_t>(v), 4);
}
void ByteWriter::F64(double v) {
    Put(std::bit_cast<std::uint64_t>(v), 8);
}

std::uint64_t ByteReader::Get(int n) {
    std::uint64_t v = 0;
    // Assembles the value little-endian, so bytes 01 02 give 0x0201 for Get(2). Bytes past the end
    // add nothing, so they read as zero.
    for (int i = 0; i < n; ++i, ++pos_) {
        if (pos_ < bytes_.size()) {
            v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[pos_])) << (8 * i);
        } else {
            ok_ = false;
        }
    }
    return v;
}

void ByteReader::Bytes(void* p, std::size_t n) {
    auto* out = static_cast<char*>(p);
    // remaining() is 0 once pos_ has passed the end, so a read that starts beyond the image copies
    // nothing.
    const std::size_t have = std::min(n, remaining());
    if (have) std::memcpy(out, bytes_.data() + pos_, have);
    if (have < n) {
        std::memset(out + have, 0, n - have);
        ok_ = false;
    }
    pos_ += n;
}

void ByteReader::Skip(std::size_t n) {
    if (remaining() < n) ok_ = false;
    // pos_ advances even when the skip overruns, so position() still counts the bytes asked for.
    pos_ += n;
}

StreamByteReader::StreamByteReader(std::size_t size, Source source, std::size_t buffer_size)
    : ExpectedBytes(size),
      source_(std::move(source)),
      buffer_(new char[std::max<std::size_t>(buffer_size, 8)]),
      capacity_(std::max<std::size_t>(buffer_size, 8)) {}

bool StreamByteReader::Pull(char* into, std::size_t n) {
    // Never asks for more than is still expected. The return value compares against n, not want,
    // so a clamped request also returns false.
    const std::size_t want = std::min(n, size_ - pulled_);
    const std::size_t got = want ? source_(into, want) : 0;
    pulled_ += got;
    if (got < want) {
        // The source ended before the bytes it was said to hold.
        size_ = pulled_;
        ok_ = false;
    }
    return got == n;
}

void StreamByteReader::Fill(std::size_t n) {
    if (end_ - begin_ >= n) return;
    // Moves the unread bytes to the start and then tops up as far as the room and the expected
    // bytes allow, not just n. With capacity 8, begin_ 6 and end_ 8, Fill(4) keeps 2 bytes and
    // pulls up to 6.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    const std::size_t room = capacity_ - end_;
    const std::size_t want = std::min(room, size_ - pulled_);
    const std::size_t before = pulled_;
    Pull(buffer_.get() + end_, want);
    end_ += pulled_ - before;
}

std::uint64_t StreamByteReader::Get(int n) {
    const auto count = static_cast<std::size_t>(n);
    Fill(count);
    // A short read leaves the missing high bytes at zero.
    const std::size_t have = std::min(count, end_ - begin_);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < have; ++i)
        v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(buffer_[begin_ + i])) << (8 * i);
    begin_ += have;
    if (have < count) ok_ = false;
    pos_ += count;
    return v;
}

void StreamByteReader::Gap(std::size_t n) {
    // Passes over bytes by reading them through a 256-byte scratch array, because the source can
    // only be read forward.
    char discard[256];
    while (n > 0) {
        const std::size_t step = std::min(n, sizeof discard);
        Bytes(discard, step);
        n -= step;
    }
}

void StreamByteReader::Bytes(void* p, std::size_t n) {
    auto* out = static_cast<char*>(p);
    std::size_t done = std::min(n, end_ - begin_);
    std::memcpy(out, buffer_.get() + begin_, done);
    begin_ += done;
    if (n - done >= capacity_) {
        // A large block goes straight from the source to its place, not through the buffer.
        const std::size_t before = pulled_;
        Pull(out + done, n - done);
        done += pulled_ - before;
    } else if (done < n) {
        // One Fill() is enough here: done < n means the buffer was just emptied, and n - done is
        // less than the capacity.
        Fill(n - done);
        const std::size_t more = std::min(n - done, end_ - begin_);
        std::memcpy(out + done, buffer_.get() + begin_, more);
        begin_ += more;
        done += more;
    }
    if (done < n) {
        std::memset(out + done, 0, n - done);
        ok_ = false;
    }
    pos_ += n;
}

bool StreamByteReader::AtEnd() {
    if (pos_ != size_ || begin_ != end_ || pulled_ != size_) return false;
    // A source with more bytes than expected (a file that grew while it was read) is not
    // the whole of what was read.
    char extra = 0;
    // The probe consumes a byte from the source, so AtEnd() is meant as a final check.
    return source_(&extra, 1) == 0;
}

LentPieceReader::LentPieceReader(std::size_t size, Source source)
    : ExpectedBytes(size), source_(std::move(source)) {}

bool LentPieceReader::Next() {
    // Cleared first, so a false return leaves no stale piece behind.
    piece_ = {};
    if (pulled_ >= size_) return false;
    std::string_view piece = source_();
    if (piece.empty()) {
        // The source ended before the bytes it was said to hold.
        size_ = pulled_;
        ok_ = false;
        return false;
    }
    if (piece.size() > size_ - pulled_) {
        piece = piece.substr(0, size_ - pulled_);
        // The surplus is dropped, and AtEnd() reports that the source ran past the expected size.
        ran_on_ = true;
    }
    pulled_ += piece.size();
    piece_ = piece;
    return true;
}

std::size_t LentPieceReader::Take(char* out, std::size_t n) {
    std::size_t done = 0;
    while (done < n && (!piece_.empty() || Next())) {
        const std::size_t part = std::min(n - done, piece_.size());
        // A null out passes over the bytes instead of copying them; Gap() relies on this.
        if (out) std::memcpy(out + done, piece_.data(), part);
        piece_.remove_prefix(part);
        done += part;
    }
    if (done < n) ok_ = false;
    return done;
}

std::uint64_t LentPieceReader::Get(int n) {
    const auto count = static_cast<std::size_t>(n);
    // Zero-initialised, so a number cut off by the end keeps zeros in its missing high bytes.
    char bytes[8] = {};
    const char* from = piece_.data();
    if (piece_.size() >= count) {
        piece_.remove_prefix(count);
    } else {
        // A number split between pieces (or cut by the end) is put together first.
        Take(bytes, count);
        from = bytes;
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i)
        v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(from[i])) << (8 * i);
    pos_ += count;
    return v;
}

void LentPieceReader::Bytes(void* p, std::size_t n) {
    auto* out = static_cast<char*>(p);
    const std::size_t done = Take(out, n);
    // Take() has already failed the reader on a shortfall; this zero-fills the rest.
    std::memset(out + done, 0, n - done);
    pos_ += n;
}

void LentPieceReader::Gap(std::size_t n) {
    Take(nullptr, n);
    pos_ += n;
}

bool LentPieceReader::AtEnd() {
    // Same rule as StreamByteReader::AtEnd(), plus a source that had to be truncated never counts
    // as at the end.
    if (pos_ != size_ || !piece_.empty() || pulled_ != size_ || ran_on_) return false;
    // A source with more bytes than expected is not the whole of what was read.
    return source_().empty();
}

}  // namespace kv
