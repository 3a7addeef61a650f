/*
 * Takes a PNG apart into chunks, damages the compressed image data and writes the file back with
 * fresh lengths and checksums. Chunks and Written undo each other, with the signature carried over
 * unread. A flip edits one chunk where it stands, while the other two ways join the image data
 * into a single chunk first. `png` is assigned only at the end, so a failure leaves it as it was.
 */
#include "PngDamage.h"

#include "Command.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace drive {
namespace {

constexpr std::size_t kSignatureBytes = 8;

std::uint32_t BigEndian(std::string_view bytes) {
    // Where char is signed, a byte from 0x80 up would otherwise spread its sign over the higher
    // bits.
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[i])}; };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

struct Chunk {
    std::string type;
    std::string data;
};

std::vector<Chunk> Chunks(std::string_view png) {
    std::vector<Chunk> chunks;
    // A chunk is 12 bytes plus its data: length, type and checksum take four each. With 13 bytes
    // of data, a chunk at 8 is followed by one at 33.
    for (std::size_t at = kSignatureBytes; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png.substr(at));
        if (at + 12 + length > png.size()) throw Failure("the picture is cut short already");
        chunks.push_back({std::string(png.substr(at + 4, 4)), std::string(png.substr(at + 8, length))});
        at += 12 + length;
    }
    return chunks;
}

std::string Written(std::string_view signature, const std::vector<Chunk>& chunks) {
    std::string png(signature);
    for (const Chunk& chunk : chunks) {
        // The checksum covers type and data but not the length, hence the joined string.
        const std::string typed = chunk.type + chunk.data;
        png += BigEndian(static_cast<std::uint32_t>(chunk.data.size())) + typed;
        png += BigEndian(
            static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
    }
    return png;
}

std::string Inflated(std::string_view data) {
    std::string out;
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    // Z_OK means that more may follow: 150,000 bytes come out as 65,536, 65,536 and 18,928. Input
    // that ends too early gives an error status, not Z_STREAM_END, and so throws.
    for (int status = Z_OK; status == Z_OK;) {
        char buffer[1 << 16];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        if (status != Z_OK && status != Z_STREAM_END) throw Failure("the picture's data is damaged already");
    }
    inflateEnd(&stream);
    return out;
}

std::string Deflated(std::string_view data) {
    // Room for the worst case; `size` comes back as the length really used.
    std::string out(compressBound(data.size()), '\0');
    uLongf size = out.size();
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size());
    out.resize(size);
    return out;
}

} // namespace

void DamageImageData(std::string& png, const std::string& how) {
    std::vector<Chunk> chunks = Chunks(png);
    if (how == "flip") {
        // In place, so that the file keeps its size: in the middle of the middle chunk of image data.
        std::vector<Chunk*> data;
        for (Chunk& chunk : chunks)
            if (chunk.type == "IDAT") data.push_back(&chunk);
        if (data.empty()) throw Failure("the picture has no image data");
        // Of four data chunks this takes the third. `data` points into `chunks`, so the change
        // reaches Written.
        std::string& middle = data[data.size() / 2]->data;
        middle[middle.size() / 2] = static_cast<char>(~middle[middle.size() / 2]);
        png = Written(std::string_view(png).substr(0, kSignatureBytes), chunks);
        return;
    }
    std::string data;
    std::vector<Chunk> kept;
    std::size_t dataAt = 0;
    for (Chunk& chunk : chunks) {
        if (chunk.type != "IDAT") {
            kept.push_back(std::move(chunk));
            continue;
        }
        // Counts only the chunks kept so far: with two others ahead of the image data this is 2,
        // and the joined chunk goes back in there.
        if (data.empty()) dataAt = kept.size();
        data += chunk.data;
    }
    if (data.empty()) throw Failure("the picture has no image data");
    if (how == "cut") {
        data.resize(data.size() * 2 / 3);
    } else if (how == "filter") {
        std::string rows = Inflated(data);
        // Each row starts with its filter byte, so the first byte of all belongs to the first row.
        rows[0] = 7; // Filters run from 0 to 4.
        data = Deflated(rows);
    } else {
        throw Failure("damage is flip, cut or filter");
    }
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(dataAt), Chunk{"IDAT", data});
    png = Written(std::string_view(png).substr(0, kSignatureBytes), kept);
}

} // namespace drive
