#pragma once
// Qt reads a BMP or GIF file that is cut short without a word, filling
// what is missing with black; these checks find such a file from its own
// structure.
#include <cstdint>
#include <string>
#include <string_view>

class CZUVAPictureBytes;

// What is missing from the file's content, for BMP ("bmp") and GIF ("gif")
// pictures; an empty text when it is complete or of another format.
std::string ZUVAFindMissingPictureData(std::string_view format, std::string_view content);
// The same, reading no more of the file than its structure covers.
std::string ZUVAFindMissingPictureData(std::string_view format, CZUVAPictureBytes &bytes);

// Where the picture ends in the file: just after a GIF's trailer; the end
// of the file for a GIF that has none and for every other format.
std::uint64_t ZUVAFindPictureEnd(CZUVAPictureBytes &bytes);
