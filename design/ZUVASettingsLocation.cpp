#include "design/ZUVASettingsLocation.h"

#include <filesystem>
#include <system_error>

#include "design/ZUVASafeFile.h"
#include "design/ZUVASettings.h"

namespace fs = std::filesystem;

namespace {

// Whether this process may write the existing file or folder at path, by its
// permission bits.
bool MayWrite(const fs::path &path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        return false;
    return !ZUVAIsReadOnlyFile(static_cast<unsigned>(status.permissions()), path.string());
}

bool CanWriteBesideExecutable(const std::string &settingsPath)
{
    std::error_code ec;
    fs::path file(settingsPath);
    if (fs::exists(file, ec)) {
        // A link is written where it points, so that is the folder to ask.
        file = fs::canonical(file, ec);
        if (ec || !fs::is_regular_file(file, ec))
            return false;
        if (!MayWrite(file))
            return false;
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return MayWrite(folder);
}

}  // namespace

std::string ZUVAChooseSettingsPath(const std::string &executablePath, const std::string &userConfigFolder)
{
    const std::string beside = executablePath.empty() ? std::string() : ZUVASettingsPathFor(executablePath);
    if (userConfigFolder.empty() || (!beside.empty() && CanWriteBesideExecutable(beside)))
        return beside;
    // The writer replaces files but makes no folders; this one is ours.
    std::error_code ec;
    fs::create_directories(userConfigFolder, ec);
    return userConfigFolder + "/zuva.ini";
}
