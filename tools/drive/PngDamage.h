#pragma once

#include <string>

namespace drive {

/// Damages the image data of a PNG file's bytes as a faulty disk or copy may, and sets each chunk's checksum right
/// again, so that only decoding the pixels tells: `flip` turns over a byte in the middle of the compressed data, `cut`
/// drops the last third of it, and `filter` gives the first row a filter that does not exist.
void DamageImageData(std::string& png, const std::string& how);

} // namespace drive
