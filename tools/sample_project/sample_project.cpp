#include "sample_project.h"

#include <cmath>
#include <vector>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"
#include "app/safe_file.h"
#include "data/common_palette.h"
#include "data/database.h"
#include "data/edit_config.h"
#include "data/gval_info.h"
#include "data/palette_set.h"
#include "data/prj_option.h"
#include "data/project_paths.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "flow/flow_refs.h"
#include "sample_art.h"
#include "sample_stage.h"

namespace {

// The objects save into data; the finished folder is renamed to default, which MakeSampleProject
// copies back to data when asked.
const char* const kDataFolder = "data";
const char* const kDefaultFolder = "default";

bool WriteWholeFile(const std::string& strPath, const std::vector<u8>& bytes)
{
    cSafeFile file;
    if (!file.Open(strPath)) return false;
    file.Write(bytes.data(), bytes.size());
    // The result reports Open and Commit; the file counts as written only when Commit succeeds.
    return file.Commit() != 0;
}

// Creates every folder on the way to the file.
bool MakeFoldersFor(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    // Each backslash ends a folder to make in turn: for "wave\free.wav" only "wave" is made, since
    // the last part is the file name; a folder already there is skipped.
    for (size_t n = strPath.find('\\'); n != std::string::npos; n = strPath.find('\\', n + 1)) {
        const std::string strFolder = strPath.substr(0, n);
        if (!fs.IsFolder(strFolder) && !fs.MakeFolder(strFolder)) return false;
    }
    return true;
}

// data\stg4\Default.stg4_950: the default stage of this program's version.
std::string DefaultStageFile()
{
    std::string strName;
    ChangeFileExt(strName, g_strPath[kPathDefaultStage], g_strExt[kExtStage]);
    // The default stage path with the stage extension, then an underscore and kDataVersion.
    return Format("%s_%u", strName.c_str(), kDataVersion);
}

// Always copies exactly four characters, so every tag passed, "fmt " with its space included, must
// be four long.
void PutText(std::vector<u8>& out, const char* lpText) { out.insert(out.end(), lpText, lpText + 4); }

// A short, soft chime: 16-bit mono PCM at 22,050 Hz.
std::vector<u8> MakeChime()
{
    // 22050 * 3 / 10 = 6615 samples, 0.3 seconds.
    constexpr u32 kRate = 22050, kSamples = kRate * 3 / 10;
    std::vector<u8> out;
    PutText(out, "RIFF");
    // 36 header bytes after this field plus 2 bytes per sample: 36 + 13230 = 13266.
    PutU32(out, 36 + kSamples * 2);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);
    PutU32(out, kRate);
    // Bytes per second and per sample frame for one 16-bit channel: 44100 and 2.
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutText(out, "data");
    PutU32(out, kSamples * 2);
    for (u32 i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // An 880 Hz sine dying away as exp(-12t), peaking at 8000 of the 32767 a signed 16-bit
        // sample holds; the cast through s16 keeps negative values.
        const double v = std::sin(2 * 3.14159265358979 * 880 * t) * std::exp(-t * 12) * 8000;
        PutU16(out, static_cast<u16>(static_cast<s16>(v)));
    }
    return out;
}

// A one-track MIDI file: a short phrase on the piano.
std::vector<u8> MakeTune()
{
    // The track is built first so its length is known when the header is written.
    std::vector<u8> track;
    const u8 kNotes[] = {60, 64, 67, 72, 67, 64, 60};
    for (u8 note : kNotes) {
        const u8 on[] = {0x00, 0x90, note, 0x50, 0x60, 0x80, note, 0x00};
        track.insert(track.end(), on, on + sizeof on);
    }
    const u8 end[] = {0x00, 0xFF, 0x2F, 0x00};
    track.insert(track.end(), end, end + sizeof end);
    std::vector<u8> out;
    PutText(out, "MThd");
    const u8 header[] = {0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60};
    out.insert(out.end(), header, header + sizeof header);
    PutText(out, "MTrk");
    const u32 n = static_cast<u32>(track.size());
    // The track length goes most significant byte first: seven notes of eight bytes and the
    // four-byte end give 60.
    const u8 size[] = {static_cast<u8>(n >> 24), static_cast<u8>(n >> 16), static_cast<u8>(n >> 8), static_cast<u8>(n)};
    out.insert(out.end(), size, size + 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

}  // namespace

bool WriteDefaultData()
{
    cFileSystem& fs = FileSystem();
    // Either folder already there fails before anything is written.
    if (fs.Exists(kDataFolder) || fs.Exists(kDefaultFolder)) return false;
    // The objects save where the editor saves them, into data\; the folder
    // then becomes default\.
    if (!fs.MakeFolder(kDataFolder) || !fs.MakeFolder(g_strPath[kPathData] + std::string("database")) ||
        !fs.MakeFolder(g_strPath[kPathStage]))
        return false;
    cDatabase database;
    cSystem system;
    system.SetDatabase(&database);
    const cGValInfo variables(kGValCount);
    const cCommonPalette common;
    const cPrjOption options;
    cWorldMap worldMap;
    worldMap.SetOldDefaultChips();
    cStage stage;
    bool bOk;
    {
        // The stage is checked against this project's palettes and tables.
        const cFlowRefs* lpPrevious = &FlowRefs();
        // The saves check the stage against this project's tables; the previous references are
        // restored afterwards whether the saves succeeded or not.
        SetFlowRefs(&database);
        const cPaletteScope scope(ePaletteSide::Common, common.m_Lists);
        BuildSampleStage(stage);
        // The saves run in order and stop at the first that fails.
        bOk = SaveGValInfo(variables, g_strPath[kPathGValInfo]) && database.Save(false) && system.SaveFile(0) &&
              common.SaveFile(g_strPath[kPathCommonPalette]) && options.SaveFile(g_strPath[kPathPrjOption]) &&
              worldMap.SaveFile(g_strPath[kPathWorldMap]) && stage.SaveFile(DefaultStageFile());
        SetFlowRefs(lpPrevious);
    }
    // default appears only when every save succeeded.
    return bOk && fs.Rename(kDataFolder, kDefaultFolder);
}

bool WriteSampleMedia()
{
    const tPalette palette = SamplePalette();
    for (const cSampleBitmap& bmp : SampleBitmaps())
        if (!MakeFoldersFor(bmp.lpPath) || !WriteWholeFile(bmp.lpPath, bmp.pfnDraw().ToBmp(palette))) return false;
    const struct {
        const char* lpPath;
        std::vector<u8> bytes;
    } sounds[] = {{"wave\\free.wav", MakeChime()}, {"bgm\\Free.mid", MakeTune()}};
    for (const auto& s : sounds)
        if (!MakeFoldersFor(s.lpPath) || !WriteWholeFile(s.lpPath, s.bytes)) return false;
    return true;
}

// The first screen: the stage window at the top left, the common palette of
// the layer beside it and the stage palette below that, the chara group
// window below the palettes; all of them shown. Room is left for the frames,
// menus, toolbars and status bars around the views.
constexpr s32 kMargin = 8;
constexpr s32 kStageView[2] = {640, 480};
constexpr s32 kStageFrame[2] = {48, 140};  // scroll bars, frame, caption, menu, toolbar, status bar
constexpr s32 kPaletteView[2] = {256, 32};  // one row: every sample palette has at most eight entries
constexpr s32 kPaletteFrame = 136;          // frame, caption, menu, toolbar, status bar

void PlaceWindow(cWndPos& place, s32 x, s32 y, s32 nWidth, s32 nHeight)
{
    place.m_dwValid = 1;
    place.m_nX = x;
    place.m_nY = y;
    place.m_nWidth = nWidth;
    place.m_nHeight = nHeight;
    place.m_dwVisible = 1;
}

void LayOutWindows(cEditConfig& settings)
{
    PlaceWindow(settings.m_WndPos[kPlaceStage], kMargin, kMargin, kStageView[0], kStageView[1]);
    // 8 + 640 + 48 = 696, right of the stage window's frame; the stage palettes sit at 8 + 32 +
    // 136 = 176, below the first palette's frame.
    const s32 xPalette = kMargin + kStageView[0] + kStageFrame[0];
    const s32 yStagePalette = kMargin + kPaletteView[1] + kPaletteFrame;
    // The records of each layer's common and stage palettes take turns.
    for (u32 nLayer = 0; nLayer < 3; ++nLayer) {
        // Three layers fill records kPlacePalette to kPlacePalette + 5: even ones at the top, odd
        // ones at y 176.
        PlaceWindow(settings.m_WndPos[kPlacePalette + 2 * nLayer], xPalette, kMargin, kPaletteView[0],
                    kPaletteView[1]);
        PlaceWindow(settings.m_WndPos[kPlacePalette + 2 * nLayer + 1], xPalette, yStagePalette, kPaletteView[0],
                    kPaletteView[1]);
    }
    // The group window's size is its dialog's own.
    PlaceWindow(settings.m_WndPos[kPlaceGroup], xPalette, yStagePalette + kPaletteView[1] + kPaletteFrame, 0, 0);
}

bool NameSampleMusic()
{
    // Starts from a default database's BGM list; after loading at least two entries are needed,
    // and entry 1 takes the sample's name and file.
    std::vector<cEdBgm> bgm = cDatabase().m_vBgm;
    const char* lpTable = g_strPath[kPathBgm];
    if (!LoadTable(bgm, lpTable) || bgm.size() < 2) return false;
    bgm[1].m_strName = "Free";
    bgm[1].m_strPath = "bgm\\Free.mid";
    return SaveTable(bgm, lpTable) != 0;
}

bool WriteStartSettings()
{
    cEditConfig settings;
    settings.m_strLastStage = DefaultStageFile();
    LayOutWindows(settings);
    const std::string strFolder = g_strPath[kPathEData];
    // The path's last character is dropped before the folder is made; the settings are saved only
    // when that succeeds.
    return FileSystem().MakeFolder(strFolder.substr(0, strFolder.size() - 1)) &&
           settings.SaveFile(g_strPath[kPathEditConfig]);
}

bool MakeSampleProject(const std::string& strFolder, std::string& strError, bool bData)
{
    cFileSystem& fs = FileSystem();
    std::vector<cDirEntry> entries;
    // A folder that can't be listed counts as not empty.
    if (fs.IsFolder(strFolder) && (!fs.ListFolder(strFolder, entries) || !entries.empty())) {
        strError = "the folder is not empty";
        return false;
    }
    if (!fs.IsFolder(strFolder) && !fs.MakeFolder(strFolder)) {
        strError = "the folder can't be made";
        return false;
    }
    std::string strPrevious;
    // Once entered, the folder is left again at the end on success and failure alike.
    if (!fs.GetCurrentFolder(strPrevious) || !fs.SetCurrentFolder(strFolder)) {
        strError = "the folder can't be entered";
        return false;
    }
    // Each step runs only when the ones before it succeeded, and strError keeps the reason of the
    // first failure.
    bool bOk = WriteDefaultData();
    if (!bOk) strError = "the default data could not be written";
    if (bOk && !(bOk = WriteSampleMedia())) strError = "the bitmaps and sounds could not be written";
    if (bOk && !(bOk = WriteStartSettings())) strError = "the editor settings could not be written";
    // The copy and the naming run only with bData, after default is complete; the naming edits the
    // copy in data, so default keeps the defaults.
    if (bOk && bData && !(bOk = CopyTreeByFiles(fs, kDataFolder, kDefaultFolder)))
        strError = "the data folder could not be made";
    if (bOk && bData && !(bOk = NameSampleMusic())) strError = "the sample's music could not be named";
    fs.SetCurrentFolder(strPrevious);
    return bOk;
}
