#pragma once
// A progressive JPEG may repeat its scans without end, and libjpeg decodes
// every one of them: a small file then costs as much time as a thousand
// pictures. Counting the scans before decoding lets such a file be refused.
#include <cstddef>

class CZUVAPictureBytes;

// More scans than any encoder writes (a progressive JPEG has about 10);
// libjpeg-turbo's own fuzzing stops at this many too.
inline constexpr std::size_t kZUVAMaxJpegScans = 100;

// The number of scans (start-of-scan markers) of the JPEG up to its end of
// image, read from its markers without decoding; counting stops once it is
// past stopAbove. 0 for what is not a JPEG.
std::size_t ZUVACountJpegScans(CZUVAPictureBytes &bytes, std::size_t stopAbove);
