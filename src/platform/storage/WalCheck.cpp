/*
 * Reads the -wal and the start of the database as plain bytes and returns a phrase describing the
 * first mismatch, worded to follow the file's name in a log line. It checks the -wal on its own
 * first, from its length to its header checksum, and only then compares it with the database, by
 * page size and by application id. Nothing is written or moved here.
 */
#include "platform/storage/WalCheck.hpp"

#include <array>
#include <fstream>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::size_t kDatabaseHeaderBytes = 100;
// The two magic numbers differ only in their lowest bit, which names the byte order of the words
// the checksum is computed over. The header fields themselves are big-endian in both cases.
constexpr std::uint32_t kWalMagicLittle = 0x377f0682;
constexpr std::uint32_t kWalMagicBig = 0x377f0683;
constexpr std::uint32_t kWalFormat = 3007000;
constexpr std::size_t kApplicationIdOffset = 68;

std::uint32_t Big32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t Little32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}

// The -wal's own checksum over its first 24 bytes, in the byte order its magic names.
bool HeaderChecksumHolds(const unsigned char* header, bool bigEndian) {
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    // Takes two words per round, so 24 bytes make three rounds. Each sum feeds the other, which
    // makes the order of the two additions matter, and the unsigned overflow is part of the
    // algorithm.
    for (std::size_t i = 0; i < 24; i += 8) {
        const std::uint32_t a = bigEndian ? Big32(header + i) : Little32(header + i);
        const std::uint32_t b = bigEndian ? Big32(header + i + 4) : Little32(header + i + 4);
        s1 += a + s2;
        s2 += b + s1;
    }
    return s1 == Big32(header + 24) && s2 == Big32(header + 28);
}

// A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is 992
// and is refused.
bool ValidPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string WalProblem(const std::filesystem::path& database) {
    std::filesystem::path walPath = database;
    walPath += "-wal";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(walPath, ec)) return {};
    const std::uintmax_t walSize = std::filesystem::file_size(walPath, ec);
    if (ec || walSize == 0) return {};
    if (!std::filesystem::exists(database, ec) || std::filesystem::file_size(database, ec) == 0) {
        return "is left without its database";
    }
    const std::vector<unsigned char> wal = ReadAll(walPath);
    if (wal.size() < kWalHeaderBytes) return "is shorter than its header";
    const std::uint32_t magic = Big32(wal.data());
    if (magic != kWalMagicLittle && magic != kWalMagicBig) return "has no write-ahead log header";
    if (Big32(wal.data() + 4) != kWalFormat) return "has an unknown format version";
    const std::uint32_t pageSize = Big32(wal.data() + 8);
    if (!ValidPageSize(pageSize)) return "names an impossible page size";
    if (!HeaderChecksumHolds(wal.data(), magic == kWalMagicBig)) return "fails its header checksum";

    // The database's header: a different page size, or a first page with another owner's mark,
    // means the -wal was written for another file.
    std::array<unsigned char, kDatabaseHeaderBytes> db{};
    std::ifstream in(database, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(db.data()), db.size())) return {};  // SQLite judges it
    std::uint32_t dbPageSize = (std::uint32_t{db[16]} << 8) | db[17];
    // The two-byte field cannot hold 65536, so the format stores 1 for it. Other sizes read
    // directly: bytes 0x10 0x00 give 4096.
    if (dbPageSize == 1) dbPageSize = 65536;
    if (ValidPageSize(dbPageSize) && dbPageSize != pageSize) {
        return "was written for another database (pages of " + std::to_string(pageSize) +
               " bytes, the database's are " + std::to_string(dbPageSize) + ")";
    }
    const std::uint32_t ourId = Big32(db.data() + kApplicationIdOffset);
    // Without our mark in the main file there is nothing to compare the frames with.
    if (ourId != kSettingsApplicationId) return {};
    const std::uint32_t salt1 = Big32(wal.data() + 16);
    const std::uint32_t salt2 = Big32(wal.data() + 20);
    const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
    // With 4096-byte pages a frame takes 4120 bytes, so frames start at 32, 4152 and so on. A last
    // frame cut short fails the bound and is not read.
    for (std::size_t at = kWalHeaderBytes; at + frameBytes <= wal.size(); at += frameBytes) {
        const unsigned char* frame = wal.data() + at;
        // Frames with other salts are left over from before a reset; SQLite ignores them.
        if (Big32(frame + 8) != salt1 || Big32(frame + 12) != salt2) continue;
        // A frame starts with its page number, and only page 1 carries the database header. Its
        // application id is therefore 24 + 68 = 92 bytes into the frame.
        if (Big32(frame) != 1) continue;
        const std::uint32_t id = Big32(frame + kFrameHeaderBytes + kApplicationIdOffset);
        if (id != ourId) return "was written for another database (its first page is not ours)";
    }
    return {};
}

}  // namespace eng
