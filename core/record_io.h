#pragma once
// Every record written and read field by field, little-endian, in its exact file
// layout (reserved bytes and the unused tail of names included), and the growable
// tables as a 32-bit count followed by their records.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/byte_io.h"
#include "core/file_gap.h"
#include "core/record_fields.h"

namespace kv {

// Hands each field of a record to a ByteWriter or a ByteReader: arrays element by
// element, names whole, nested records through their own field list.
template <class IO>
struct FieldVisitor {
    IO& io;

    template <class... F>
    void operator()(F&... fields) {
        (one(fields), ...);
    }
    // The fields with their names, "r.name, r.star, ..." (KV_FIELDS): an io that takes names
    // (io.Field(name, address, size, size of an element)) is told each field's before its
    // elements; the others never see the words.
    template <class... F>
    void Named(std::string_view names, F&... fields) {
        if constexpr (requires(const void* at) {
                          io.Field(names, at, std::size_t{}, std::size_t{});
                      }) {
            (NameNext(names, fields), ...);
        } else {
            (one(fields), ...);
        }
    }

    template <class T, std::size_t N>
    void one(T (&a)[N]) {
        for (auto& e : a) one(e);
    }
    template <std::size_t N>
    void one(PString<N>& s) {
        io(s);
    }
    template <std::size_t N>
    void one(const PString<N>& s) {
        io(s);
    }
    template <class T>
    requires std::is_arithmetic_v<std::remove_const_t<T>>
    void one(T& v) { io(v); }
    // A gap reaches only the io that moves through the file (io.Gap(bytes)); the others have
    // nothing there to see.
    template <std::size_t N>
    void one(const FileGap<N>&) {
        if constexpr (requires { io.Gap(N); }) io.Gap(N);
    }
    template <std::size_t N>
    void one(FileGap<N>& gap) {
        one(static_cast<const FileGap<N>&>(gap));
    }
    template <class T>
    requires std::is_class_v<T>
    void one(T& rec) { RecordFields(rec, *this); }

  private:
    // Takes the next name off `names` ("r.points, r.goals_for" gives "points"), tells the io,
    // then hands on the field.
    template <class F>
    void NameNext(std::string_view& names, F& field) {
        const std::size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        if (const std::size_t dot = name.find('.'); dot != std::string_view::npos)
            name.remove_prefix(dot + 1);
        io.Field(name, static_cast<const void*>(&field), sizeof field,
                 sizeof(std::remove_all_extents_t<F>));
        one(field);
    }
};

// A record with a field list.
template <class T>
concept FileRecord = requires(T& r, const T& c, FieldVisitor<ByteWriter>& w,
                              FieldVisitor<ByteReader>& rd) {
    RecordFields(c, w);
    RecordFields(r, rd);
};

template <FileRecord T>
void WriteRecord(ByteWriter& w, const T& r) {
    FieldVisitor<ByteWriter> v{w};
    RecordFields(r, v);
}

// False when the bytes ran out; the record then holds zeros where they did.
template <FileRecord T>
bool ReadRecord(ByteReader& rd, T& r) {
    FieldVisitor<ByteReader> v{rd};
    RecordFields(r, v);
    return rd.ok();
}

// A stretch of a record that lies in the file as in memory: `size` bytes at `memory` in the
// record, at `file` in its file record.
struct FileRun {
    std::size_t memory;
    std::size_t file;
    std::size_t size;
};

// Walks a record's fields to see whether they lie in memory exactly as in the file: in order,
// with no gap, names as their length byte and then their bytes, on a little-endian machine.
// It also notes the stretches that lie in the file as in memory, for a record whose fields
// follow each other in memory while its file record has gaps.
class LayoutProbe {
  public:
    explicit LayoutProbe(const void* record) : base_(static_cast<const char*>(record)) {}

    template <class T>
    requires std::is_arithmetic_v<std::remove_const_t<T>>
    void operator()(const T& v) { At(&v, sizeof v); }
    template <std::size_t N>
    void operator()(const PString<N>& s) {
        At(&s.length, 1);
        At(s.bytes, N);
    }

    // The gap's bytes count in the file; the fields after it then lie elsewhere in memory.
    void Gap(std::size_t n) { next_ += n; }

    std::size_t size() const { return next_; }
    bool in_order() const { return in_order_; }
    // The fields follow each other in memory from the record's start, `memory_size` bytes.
    bool packed_in_memory() const { return packed_; }
    std::size_t memory_size() const { return memory_; }
    const std::vector<FileRun>& runs() const { return runs_; }

  private:
    void At(const void* field, std::size_t n) {
        if (static_cast<const char*>(field) != base_ + next_) in_order_ = false;
        if (static_cast<const char*>(field) != base_ + memory_) packed_ = false;
        if (!runs_.empty() && runs_.back().file + runs_.back().size == next_)
            runs_.back().size += n;
        else
            runs_.push_back({memory_, next_, n});
        memory_ += n;
        next_ += n;
    }
    const char* base_;
    std::size_t next_ = 0, memory_ = 0;
    bool in_order_ = true, packed_ = true;
    std::vector<FileRun> runs_;
};

// The bytes a record takes in a file.
template <FileRecord T>
std::size_t FileRecordSize() {
    static const std::size_t size = [] {
        const T probe{};
        LayoutProbe layout(&probe);
        FieldVisitor<LayoutProbe> v{layout};
        RecordFields(probe, v);
        return layout.size();
    }();
    return size;
}

// True when a table of T can be copied to and from a file image as one block of bytes.
template <FileRecord T>
bool IsFlatRecord() {
    static const bool flat = [] {
        if constexpr (std::endian::native != std::endian::little ||
                      !std::is_trivially_copyable_v<T>) {
            return false;
        } else {
            const T probe{};
            LayoutProbe layout(&probe);
            FieldVisitor<LayoutProbe> v{layout};
            RecordFields(probe, v);
            return layout.in_order() && layout.size() == sizeof(T);
        }
    }();
    return flat;
}

// For a record whose fields lie in memory as in the file, in order and with nothing between
// them, but with gaps in the file (bytes no field keeps): the stretches to copy between the two,
// so a table of them is read without going field by field. Empty for any other record.
template <FileRecord T>
const std::vector<FileRun>& FileRuns() {
    static const std::vector<FileRun> runs = [] {
        if constexpr (std::endian::native != std::endian::little ||
                      !std::is_trivially_copyable_v<T>) {
            return std::vector<FileRun>{};
        } else {
            const T probe{};
            LayoutProbe layout(&probe);
            FieldVisitor<LayoutProbe> v{layout};
            RecordFields(probe, v);
            if (!layout.packed_in_memory() || layout.memory_size() != sizeof(T) ||
                layout.runs().size() < 2)
                return std::vector<FileRun>{};
            return layout.runs();
        }
    }();
    return runs;
}

// Names the field a byte of a record lies in, by the words of the record's field list: the
// field's name, an array's element by its place in the array counted in memory order
// ("lineup[13]"), a record kept in the record by its own field ("alltime_record[2].points").
// The byte is found by its place in the file record or by its address in the record; the
// io of a FieldVisitor.
class FieldNamer {
  public:
    static FieldNamer AtFileOffset(std::size_t offset) {
        FieldNamer n;
        n.file_target_ = offset;
        return n;
    }
    static FieldNamer AtAddress(const void* at) {
        FieldNamer n;
        n.memory_target_ = static_cast<const char*>(at);
        return n;
    }

    void Field(std::string_view name, const void* at, std::size_t size, std::size_t element) {
        const char* from = static_cast<const char*>(at);
        // A field after the last one's elements is no longer inside it.
        while (!open_.empty() &&
               !(from >= open_.back().at && from + size <= open_.back().at + open_.back().size))
            open_.pop_back();
        open_.push_back({name, from, size, element});
    }
    template <class T>
    requires std::is_arithmetic_v<std::remove_const_t<T>>
    void operator()(const T& v) { Leaf(&v, sizeof v); }
    template <std::size_t N>
    void operator()(const PString<N>& s) {
        Leaf(&s.length, 1 + N);
    }
    void Gap(std::size_t n) {
        if (name_.empty() && file_target_ >= next_ && file_target_ < next_ + n)
            name_ = "(bytes sem campo)";
        next_ += n;
    }

    // Empty when the byte lies in no field.
    const std::string& name() const { return name_; }

  private:
    struct Open {
        std::string_view name;
        const char* at;
        std::size_t size;
        std::size_t element;
    };
    void Leaf(const void* at, std::size_t size) {
        const char* from = static_cast<const char*>(at);
        const bool here = memory_target_ ? memory_target_ >= from && memory_target_ < from + size
                                         : file_target_ >= next_ && file_target_ < next_ + size;
        next_ += size;
        if (!name_.empty() || !here) return;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Open& f = open_[i];
            if (!name_.empty()) name_ += ".";
            name_ += f.name;
            // The element the next field in, or this byte, lies in.
            const char* inner = i + 1 < open_.size() ? open_[i + 1].at : from;
            if (f.size > f.element)
                name_ +=
                    "[" + std::to_string(static_cast<std::size_t>(inner - f.at) / f.element) + "]";
        }
    }

    std::size_t file_target_ = SIZE_MAX;
    const char* memory_target_ = nullptr;
    std::size_t next_ = 0;
    std::vector<Open> open_;
    std::string name_;
};

// The name of the field of `r` at `offset` bytes into its file record, as FieldNamer gives it.
template <FileRecord T>
std::string FieldNameAtFileOffset(const T& r, std::size_t offset) {
    FieldNamer namer = FieldNamer::AtFileOffset(offset);
    FieldVisitor<FieldNamer> v{namer};
    RecordFields(r, v);
    return namer.name();
}

// The name of the field of `r` whose bytes hold the address `at`.
template <FileRecord T>
std::string FieldNameAtAddress(const T& r, const void* at) {
    FieldNamer namer = FieldNamer::AtAddress(at);
    FieldVisitor<FieldNamer> v{namer};
    RecordFields(r, v);
    return namer.name();
}

// Hands every name of a record to `on_name` and passes over every other field; used as a
// FieldVisitor's io.
template <class OnName>
struct NamesOnly {
    OnName& on_name;

    template <std::size_t N>
    void operator()(const PString<N>& s) {
        on_name(s);
    }
    template <class T>
    requires std::is_arithmetic_v<std::remove_const_t<T>>
    void operator()(const T&) {}
};

// Whether a name of the record has a length byte past its capacity.
template <FileRecord T>
bool HasOverlongName(const T& r) {
    bool overlong = false;
    auto find = [&](const auto& s) { overlong = overlong || s.length > s.kCapacity; };
    NamesOnly<decltype(find)> finder{find};
    FieldVisitor<NamesOnly<decltype(find)>> look{finder};
    RecordFields(r, look);
    return overlong;
}

// A count, then the records. A flat table goes out in blocks of whole records; a name whose
// length byte runs past its capacity is written with the capacity, as field by field, from a
// copy of its record, so that a streaming writer never has to go back over what it handed on.
template <FileRecord T>
void WriteTable(ByteWriter& w, const std::vector<T>& table) {
    w.I32(static_cast<std::int32_t>(table.size()));
    if (!IsFlatRecord<T>()) {
        const std::vector<FileRun>& runs = FileRuns<T>();
        if (runs.empty()) {
            for (const T& r : table) WriteRecord(w, r);
            return;
        }
        // The fields lie in the file as in memory but for gaps in the file: each record goes
        // out stretch by stretch, the gaps as zeros, as field by field but without a call for
        // every field.
        const std::size_t file_size = FileRecordSize<T>();
        for (const T& r : table) {
            if (HasOverlongName(r)) {
                WriteRecord(w, r);
                continue;
            }
            const char* bytes = reinterpret_cast<const char*>(&r);
            std::size_t at = 0;
            for (const FileRun& run : runs) {
                w.Zeros(run.file - at);
                w.Bytes(bytes + run.memory, run.size);
                at = run.file + run.size;
            }
            w.Zeros(file_size - at);
        }
        return;
    }
    std::size_t clean_from = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const T& r = table[i];
        if (!HasOverlongName(r)) continue;
        w.Bytes(table.data() + clean_from, (i - clean_from) * sizeof(T));
        T copy = r;
        auto clamp = [&](const auto& s) {
            if (s.length > s.kCapacity) {
                const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&s.length) -
                                                         reinterpret_cast<const char*>(&r));
                reinterpret_cast<char*>(&copy)[at] = static_cast<char>(s.kCapacity);
            }
        };
        NamesOnly<decltype(clamp)> names{clamp};
        FieldVisitor<NamesOnly<decltype(clamp)>> v{names};
        RecordFields(r, v);
        w.Bytes(&copy, sizeof(T));
        clean_from = i + 1;
    }
    w.Bytes(table.data() + clean_from, (table.size() - clean_from) * sizeof(T));
}

// Replaces the table only when the count and every record could be read; a count
// the bytes left cannot hold is refused before anything is allocated.
template <FileRecord T>
bool ReadTable(ByteReader& rd, std::vector<T>& table) {
    const std::int32_t n = rd.Count(FileRecordSize<T>());
    if (n < 0) return false;
    std::vector<T> read(static_cast<std::size_t>(n));
    for (T& r : read)
        if (!ReadRecord(rd, r)) return false;
    table = std::move(read);
    return true;
}

// A fixed table: exactly its records, no count.
template <FileRecord T, std::size_t N>
void WriteRecords(ByteWriter& w, const std::array<T, N>& table) {
    for (const T& r : table) WriteRecord(w, r);
}

template <FileRecord T, std::size_t N>
bool ReadRecords(ByteReader& rd, std::array<T, N>& table) {
    for (T& r : table)
        if (!ReadRecord(rd, r)) return false;
    return true;
}

}  // namespace kv
