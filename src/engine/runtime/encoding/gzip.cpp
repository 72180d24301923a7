/*
 * Compresses and expands GZip data in memory through zlib. Both directions set up a `z_stream`,
 * hand it to an owner that ends it, and let one shared loop drive zlib's step function until the
 * stream ends.
 */
#include "engine/runtime/encoding/gzip.h"

#include "engine/runtime/format_error.h"
#include "engine/runtime/owned.h"

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace Engine {
namespace {

// Adding 16 to the window bits makes zlib write and expect a GZip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

/// Feeds the whole input to `deflate` or `inflate` and collects what comes out.
Bytes Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, ByteView input, std::size_t sizeLimit) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, 4096> chunk;
    int status = Z_OK;
    // `Z_OK` means that there is more to do. Input that stops too soon leaves `inflate` without
    // progress, which gives `Z_BUF_ERROR` and ends the loop instead of spinning.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.insert(output.end(), chunk.data(), stream.next_out);
        // Checked after each chunk, so the output passes the limit by at most 4096 bytes before
        // this throws.
        if (output.size() > sizeLimit)
            throw FormatError(fmt::format("The GZip stream holds more than {} bytes", sizeLimit));
    }
    if (status != Z_STREAM_END)
        throw FormatError(fmt::format("The GZip stream is damaged: {}", stream.msg ? stream.msg : "it ends early"));
    return output;
}

} // namespace

Bytes Gzip(ByteView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    const Owned<z_stream, deflateEnd> closer(&stream);
    return Pump(stream, deflate, Z_FINISH, bytes, SIZE_MAX);
}

Bytes Gunzip(ByteView stream, std::size_t sizeLimit) {
    z_stream state{};
    if (inflateInit2(&state, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const Owned<z_stream, inflateEnd> closer(&state);
    return Pump(state, inflate, Z_NO_FLUSH, stream, sizeLimit);
}

} // namespace Engine
