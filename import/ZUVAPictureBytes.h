#pragma once
// The bytes of a picture file as its structure checks read them: only as
// far as the structure goes, so whatever a file carries after its picture
// is never read.
#include <cstdint>
#include <string_view>

class CZUVAPictureBytes {
public:
    virtual ~CZUVAPictureBytes() = default;
    // The size of the whole file.
    virtual std::uint64_t Size() const = 0;
    // Up to n bytes from pos: fewer at the end of the file, none past it.
    // Valid until the next call.
    virtual std::string_view Bytes(std::uint64_t pos, std::size_t n) = 0;

    // The byte at pos, or -1 past the end.
    int At(std::uint64_t pos)
    {
        const std::string_view b = Bytes(pos, 1);
        return b.empty() ? -1 : static_cast<unsigned char>(b[0]);
    }
};

// A file's content held in memory.
class CZUVAPictureBytesInMemory : public CZUVAPictureBytes {
public:
    explicit CZUVAPictureBytesInMemory(std::string_view content) : m_Content(content) {}
    std::uint64_t Size() const override { return m_Content.size(); }
    std::string_view Bytes(std::uint64_t pos, std::size_t n) override
    {
        return pos >= m_Content.size() ? std::string_view() : m_Content.substr(std::size_t(pos), n);
    }

private:
    std::string_view m_Content;
};
