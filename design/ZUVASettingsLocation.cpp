#include "design/ZUVASettingsLocation.h"

#include <filesystem>
#include <system_error>

#include "design/ZUVASafeFile.h"
#include "design/ZUVASettings.h"

namespace fs = std::filesystem;

namespace {

// Whether this process may write what is at path, by its permission bits.
bool MayWrite(const fs::file_status &status, const fs::path &path)
{
    return fs::exists(status) && !ZUVAIsReadOnlyFile(static_cast<unsigned>(status.permissions()), path.string());
}

bool CanWriteBesideExecutable(const std::string &settingsPath)
{
    std::error_code ec;
    const fs::path file(settingsPath);
    // Links are followed: the file they end at decides. The writer writes an
    // existing file in place where its folder may not be written.
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status))
        return fs::is_regular_file(status) && MayWrite(status, file);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return MayWrite(fs::status(folder, ec), folder);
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
