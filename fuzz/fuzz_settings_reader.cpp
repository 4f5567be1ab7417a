// Any bytes as a settings file: the values read stay in the ranges the
// program works with, and setting a key changes that key and nothing else
// that the reader can see.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "design/ZUVASettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const ZUVADesignSettings s = ZUVADesignSettingsFromText(text);
    Check(s.pinsAcross >= 1 && s.pinsAcross <= 256);
    Check(s.pinsDown >= 1 && s.pinsDown <= 256);
    Check(s.pinSize >= 1 && s.pinSize <= 64);
    Check(s.gridWidth >= 0 && s.gridWidth <= 16);
    const ZUVAWindowRect r = ZUVAWindowRectFromText(text);
    Check(r.valid == (r.left >= 0 && r.top >= 0 && r.right >= 0 && r.bottom >= 0));

    const int left = ZUVAProfileIntFromText(text, "ZUVA", "LEFT", -7);
    const int other = ZUVAProfileIntFromText(text, "Other", "PINX", -7);
    const std::string updated = ZUVAProfileTextWithValue(text, "zuva", "PINX", "123");
    Check(ZUVAProfileIntFromText(updated, "ZUVA", "PINX", -7) == 123);
    Check(ZUVAProfileIntFromText(updated, "ZUVA", "LEFT", -7) == left);
    Check(ZUVAProfileIntFromText(updated, "Other", "PINX", -7) == other);
    // Setting the same value again finds the key where the first write put it.
    const std::string twice = ZUVAProfileTextWithValue(updated, "ZUVA", "PINX", "123");
    Check(twice == updated);
    return 0;
}
