/*
 * Keeps a table of MCI devices, one slot per element named to Open, and plays one slot at a time
 * by index, with m_nCurrent holding the playing index or -1. Init must run first to set m_bEnabled
 * and m_nCurrent. Open, ChangeSound, Play, Stop, PlayFile and CloseAll return at once while
 * m_bEnabled is zero, the ones with results reporting success. PlayFile picks the device type from
 * the extension, reopens the slot through ChangeSound, checks for an output device, then plays
 * through Play.
 */
#include "app/win32/mci.h"

#include <cstring>
#include <new>

#include "app/fatal.h"
#include "app/log.h"
#include "app/path.h"

namespace {

MCIERROR Send(MCIDEVICEID id, UINT uMsg, DWORD_PTR dwFlags, void* lpParams)
{
    return mciSendCommandA(id, uMsg, dwFlags, reinterpret_cast<DWORD_PTR>(lpParams));
}

// A file that could not be played, in both logs: what failed and why.
void LogPlayFailure(const std::string& strPath, const char* lpWhat, MCIERROR mr)
{
    char szText[MAXERRORLENGTH] = "";
    if (mr && mciGetErrorStringA(mr, szText, sizeof szText))
        LogPrintfBoth("Mci %s %s %s", strPath.c_str(), lpWhat, szText);
    else
        LogPrintfBoth("Mci %s %s", strPath.c_str(), lpWhat);
}

}  // namespace

void cMci::Init()
{
    m_bEnabled = 1;
    m_nCurrent = -1;
}

MCIERROR cMci::OpenDevice(cDevice& device, const char* lpType, const std::string& strElement)
{
    // The record is cleared first so no stale ID survives a failed open, and the parms pointers
    // are set only after the strings they point into are assigned.
    device = cDevice();
    device.strType = lpType;
    device.strElement = strElement;
    device.parms.lpstrDeviceType = device.strType.c_str();
    device.parms.lpstrElementName = device.strElement.c_str();
    MCIERROR mr = Send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &device.parms);
    if (mr) device = cDevice();  // stays closed
    return mr;
}

bool cMci::Open(const char* lpType, const char* const* lpElements)
{
    if (!m_bEnabled) return true;
    CloseAll();
    // Entries are counted up to the null terminator, so a null list gives an empty table. A slot
    // whose open fails stays closed with ID 0 and Open still returns true; only a failed
    // allocation returns false.
    size_t nCount = 0;
    while (lpElements && lpElements[nCount]) ++nCount;
    try {
        m_Devices.resize(nCount);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t i = 0; i < nCount; ++i) OpenDevice(m_Devices[i], lpType, lpElements[i]);
    m_nCurrent = -1;
    return true;
}

bool cMci::IsIndex(s32 nIndex) const
{
    // Unlike DeviceId, which quietly answers 0 for a bad index, this reports the bad index.
    if (nIndex >= 0 && static_cast<size_t>(nIndex) < m_Devices.size()) return true;
    ReportBadIndex('V', nIndex, m_Devices.size(), sizeof(cDevice));
    return false;
}

MCIDEVICEID cMci::DeviceId(s32 nIndex) const
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_Devices.size() ? m_Devices[nIndex].parms.wDeviceID : 0;
}

bool cMci::ChangeSound(s32 nIndex, const char* lpType, const std::string& strElement)
{
    if (!m_bEnabled) return true;
    // Whatever plays is stopped and rewound before any slot is closed or reopened.
    Stop(0);
    if (!IsIndex(nIndex)) return false;
    if (strcmp(lpType, "sequencer") != 0) {
        cDevice& device = m_Devices[nIndex];
        if (device.parms.wDeviceID) {
            if (Send(device.parms.wDeviceID, MCI_CLOSE, 0, nullptr)) ErrLogPrintf("MCI_CLOSE失敗！ %d", nIndex);
            device = cDevice();
        }
    } else {
        // The sequencer plays alone. A closed device's ID may be handed out
        // again, so no record keeps one.
        for (cDevice& device : m_Devices) {
            if (device.parms.wDeviceID) Send(device.parms.wDeviceID, MCI_CLOSE, 0, nullptr);
            device.parms.wDeviceID = 0;
        }
    }
    // The error is kept in m_mrLast so PlayFile can log its reason.
    m_mrLast = OpenDevice(m_Devices[nIndex], lpType, strElement);
    if (m_mrLast) {
        ErrLogPrintf("ChangeSound失敗！ %s", strElement.c_str());
        return false;
    }
    return true;
}

bool cMci::Play(HWND hWnd, s32 nIndex, u32 bNotify, u32 bNoFrom, u32 dwFrom)
{
    if (!m_bEnabled) return true;
    if (m_nCurrent >= 0) Stop(0);
    if (!IsIndex(nIndex)) return false;
    MCI_PLAY_PARMS parms = {};
    DWORD_PTR dwFlags = 0;
    // A nonzero bNoFrom plays from the device's current position, such as where a pause left it.
    if (!bNoFrom) {
        parms.dwFrom = dwFrom;
        dwFlags |= MCI_FROM;
    }
    // With notify, MCI posts the end of play to hWnd; PlayFile asks for this only for MIDI.
    if (bNotify) {
        parms.dwCallback = reinterpret_cast<DWORD_PTR>(hWnd);
        dwFlags |= MCI_NOTIFY;
    }
    m_mrLast = Send(m_Devices[nIndex].parms.wDeviceID, MCI_PLAY, dwFlags, &parms);
    if (m_mrLast) return false;
    // Only a play that MCI accepts marks the slot as current.
    m_nCurrent = nIndex;
    return true;
}

void cMci::Stop(u32 bPause)
{
    if (!m_bEnabled || m_nCurrent < 0) return;
    MCIDEVICEID id = DeviceId(m_nCurrent);
    MCI_GENERIC_PARMS parms = {};
    // A full stop also seeks to the start, so the next play without a start point begins there; a
    // pause keeps the position. Either way m_nCurrent becomes -1, so a second Stop does nothing.
    if (!bPause) {
        MCIERROR mr = Send(id, MCI_STOP, 0, &parms);
        if (mr)
            ErrLogPrintf("Stop失敗！ mr = %8x stop =%d", static_cast<unsigned>(mr), m_nCurrent);
        else
            ErrLogPrintf("Stop成功！ mr = %8x stop =%d", 0u, m_nCurrent);
        MCI_SEEK_PARMS seek = {};
        Send(id, MCI_SEEK, MCI_SEEK_TO_START, &seek);
    } else {
        Send(id, MCI_PAUSE, 0, &parms);
    }
    m_nCurrent = -1;
}

u32 cMci::PlayFile(HWND hWnd, s32 nIndex, std::string& strPath, u32 dwFrom)
{
    if (!m_bEnabled) return 1;
    std::string strExt;
    GetFileExt(strExt, strPath);
    // Only all-lowercase or all-uppercase extensions match: "Mid" is refused. The method answers 1
    // on success or while disabled, otherwise 0.
    const bool bMidi = strExt == "mid" || strExt == "MID";
    if (!bMidi && strExt != "wav" && strExt != "WAV") {
        LogPlayFailure(strPath, "再生できない形式です", 0);
        return 0;
    }
    if (bMidi) {
        std::string strMid;
        // The caller's path is rewritten with a lowercase "mid" extension.
        ChangeFileExt(strMid, strPath, "mid");
        strPath = strMid;
    }
    if (!ChangeSound(nIndex, bMidi ? "sequencer" : "waveaudio", strPath)) {
        LogPlayFailure(strPath, "Open", m_mrLast);
        return 0;
    }
    // Without an output device the file opens and its play is accepted, but
    // nothing plays.
    if ((bMidi ? midiOutGetNumDevs() : waveOutGetNumDevs()) == 0) {
        LogPlayFailure(strPath, "Play", bMidi ? MCIERR_SEQ_NOMIDIPRESENT : MCIERR_WAVE_OUTPUTSUNSUITABLE);
        return 0;
    }
    if (!Play(hWnd, nIndex, bMidi ? 1 : 0, 0, dwFrom)) {
        LogPlayFailure(strPath, "Play", m_mrLast);
        return 0;
    }
    return 1;
}

void cMci::CloseAll()
{
    if (!m_bEnabled) return;
    for (cDevice& device : m_Devices)
        if (device.parms.wDeviceID) Send(device.parms.wDeviceID, MCI_CLOSE, 0, nullptr);
    // Every index is out of range until the next Open.
    m_Devices.clear();
    m_nCurrent = -1;
}

void cMci::Close()
{
    CloseAll();
    // From here the gated calls do nothing until Init runs again.
    m_bEnabled = 0;
}
