// Sound on a real Windows stack without a sound device: the manager with
// neither run-time library, with the GGS4 recorder beside the program, with
// our Vox.dll, the stream player and MCI. The program runs in a folder of its
// own; each test copies the libraries it needs beside it and removes them.
#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/str_util.h"
#include "app/win32/ggs4_player.h"
#include "app/win32/mci.h"
#include "app/win32/midi_player.h"
#include "app/win32/ogg_player.h"
#include "support/test_env.h"
#include "support/win32/win_test.h"
#include "vox/vox.h"

namespace {

typedef std::vector<std::string> tLines;

// Returns the folder of the running test program with its trailing backslash, which is where
// LoadLibrary looks first. A path with no backslash gives an empty string, since npos + 1 wraps to
// 0.
std::string ProgramFolder()
{
    char szPath[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string str(szPath, n);
    return str.substr(0, str.find_last_of('\\') + 1);
}

// Splits on '\n' only, so a '\r' from CRLF text stays at each line's end, which the prefix test in
// Contains ignores. A final newline adds no empty line.
tLines Lines(const std::string& strText)
{
    tLines lines;
    std::istringstream in(strText);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// True when any line starts with the prefix, because rfind from position 0 can only match at 0.
bool Contains(const tLines& lines, const std::string& strPrefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& s) { return s.rfind(strPrefix, 0) == 0; });
}

// A format-1 file: a tempo track and one note.
const std::vector<u8> kMidiFile = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96,                                    //
    'M', 'T', 'r', 'k', 0, 0, 0, 11, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00,  //
    'M', 'T', 'r', 'k', 0, 0, 0, 12, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};

// Returns a copy with byte 9 set. In the standard MIDI header that byte is the low byte of the
// format word, and the test passes 2 to get a file the stream player refuses.
std::vector<u8> WithFormat(std::vector<u8> file, u8 byFormat)
{
    file[9] = byFormat;
    return file;
}

// A quarter second of silence, 8 kHz mono 8-bit.
std::vector<u8> WaveFile()
{
    // At 8000 bytes a second, 2000 bytes is the quarter second. The RIFF size of 36 + nData counts
    // "WAVE", the 24-byte fmt chunk and the data chunk's 8-byte header.
    const u32 nData = 2000;
    cBytes b;
    b.Raw({'R', 'I', 'F', 'F'}).U32(36 + nData).Raw({'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}).U32(16);
    // PCM, one channel, 8000 Hz, 8000 bytes a second, block align 1, 8 bits per sample.
    b.U16(1).U16(1).U32(8000).U32(8000).U16(1).U16(8).Raw({'d', 'a', 't', 'a'}).U32(nData);
    // 0x80 is the midpoint of unsigned 8-bit samples, so the data is silence.
    b.Raw(std::vector<u8>(nData, 0x80));
    return b.Get();
}

// Each test starts with neither library beside the program and with both logs open. The tests
// search Report_Editor.txt and EC_Editor.txt for the players' failure lines.
class SoundWin : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        InitErrLog(1, "EC_Editor.txt");
        ASSERT_EQ(OpenReportLog("Report_Editor.txt"), 1u);
        m_strProgramFolder = ProgramFolder();
        // A library left behind by an earlier failed test would change what Init finds, so both
        // libraries are removed first.
        RemoveLibraries();
        ASSERT_TRUE(FileSystem().MakeFolder("bgm"));
        // Marks the start of the time budget that TearDown checks.
        m_dwStart = GetTickCount();
    }
    void TearDown() override
    {
        // The manager, the players and the loaded library are closed before RemoveLibraries,
        // because Windows will not delete a DLL that is still loaded.
        m_Mgr.Close();
        m_Ogg.Release();
        CloseGgs4();
        RemoveLibraries();
        // Clears the variable that AFailingMidiDevice sets, so later tests open the device
        // normally.
        SetEnvironmentVariableA("GGS4_RECORDER_OPEN", nullptr);
        // Without a device nothing waits for one.
        EXPECT_LT(GetTickCount() - m_dwStart, 10000u);
        InitErrLog(0, "EC_Editor.txt");
        cCoreTest::TearDown();
    }

    void RemoveLibraries()
    {
        for (const char* lpName : {"Vox.dll", "GuruGuruSMF4.dll"}) {
            std::string strPath = m_strProgramFolder + lpName;
            if (GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES) {
                EXPECT_TRUE(DeleteFileA(strPath.c_str())) << strPath;
            }
        }
    }
    void PutBeside(const char* lpBuilt, const char* lpName)
    {
        // Copies a built library from the host path over any copy already there (FALSE means an
        // existing file is no failure), so each test has exactly the libraries it puts.
        ASSERT_TRUE(CopyFileA(HostPath(lpBuilt).c_str(), (m_strProgramFolder + lpName).c_str(), FALSE)) << lpBuilt;
    }
    // The argument also changes what GGS4OpenDevice receives: -1100 for 1 and -1 for 0, as the
    // expected call lists show.
    u32 Init(u32 bUseDirectMusic) { return m_Mgr.Init(1, m_OggList, m_MidiList, 1, bUseDirectMusic); }
    // ggs4_calls.txt holds the GGS4 calls in the order the tests compare, from attach to detach.
    tLines Calls() { return Lines(ReadFileText("ggs4_calls.txt")); }
    std::vector<std::string> MessageTexts()
    {
        std::vector<std::string> v;
        // Each message the fake host recorded, as "title:text".
        for (const auto& m : FakeHost().m_Messages) v.push_back(m.strTitle + ":" + m.strText);
        return v;
    }
    // Results differ on a machine that has devices, so the tests branch on these.
    static bool HasMidiDevice() { return midiOutGetNumDevs() > 0; }
    static bool HasWaveDevice() { return waveOutGetNumDevs() > 0; }

    std::string m_strProgramFolder;
    DWORD m_dwStart = 0;
    cOggPlayer m_Ogg;
    cGgs4Player m_Ggs4;
    // Built after m_Ogg and m_Ggs4, which it refers to, because members are constructed in
    // declaration order. The slot lists declared after it are used only by Init.
    cSoundMgr m_Mgr{m_Ogg, m_Ggs4, CreateMidiPlayer};
    // There is one slot each: the start-up slot names bgm\Free.ogg and bgm\Free.mid at volume 100.
    cOggSlot m_OggList[1] = {{"bgm\\Free.ogg", 100}};
    cMidiSlot m_MidiList[1] = {{"bgm\\Free.mid", 100}};
};

TEST_F(SoundWin, NeitherLibraryLeavesMidiOnTheStreamPlayers)
{
    // Without Vox.dll, Init returns 0 and shows one error. Without GuruGuruSMF4.dll the manager
    // stays enabled, with one stream player for its one channel.
    EXPECT_EQ(Init(1), 0u);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"エラー:oggの初期化に失敗！"}));
    EXPECT_TRUE(m_Mgr.IsEnabled());
    EXPECT_FALSE(m_Mgr.IsOggReady());
    EXPECT_FALSE(m_Mgr.UsesMidiLibrary());
    EXPECT_FALSE(IsGgs4Loaded());
    EXPECT_EQ(m_Mgr.MidiPlayers().Size(), 1u);
    EXPECT_EQ(m_Mgr.ChannelStates().size(), 1u);
    EXPECT_EQ(m_Mgr.SlotKinds().size(), 1u);

    // The start-up slot names both files: Ogg is unavailable, so the MIDI
    // file goes to the stream player, which needs a MIDI device.
    ASSERT_TRUE(WriteFileBytes("bgm\\Free.mid", kMidiFile));
    u32 bPlays = m_Mgr.Play(0, 0, 1, 0, 1);
    tLines log = Lines(ReadFileText("Report_Editor.txt"));
    // With a device the file plays. Without one, Play returns 0, the report log gets the Open
    // failure and the channel stays idle.
    if (HasMidiDevice()) {
        EXPECT_EQ(bPlays, 1u);
    } else {
        EXPECT_EQ(bPlays, 0u);
        EXPECT_TRUE(Contains(log, "Midi bgm\\Free.mid Open ")) << ReadFileText("Report_Editor.txt");
        EXPECT_EQ(m_Mgr.ChannelStates()[0], cSoundMgr::kChannelIdle);
    }
    // The player keeps the file's image either way.
    ASSERT_TRUE(m_Mgr.MidiPlayers().At(0));
    EXPECT_TRUE(m_Mgr.MidiPlayers().At(0)->HasImage());

    // Requests no player can serve.
    ASSERT_TRUE(WriteFileBytes("bgm\\f2.mid", WithFormat(kMidiFile, 2)));
    m_Mgr.SetSlot(0, "bgm\\f2.mid", 100);
    // The format-2 file is refused at init, as the report line shows.
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);
    EXPECT_TRUE(Contains(Lines(ReadFileText("Report_Editor.txt")), "Midi bgm\\f2.mid Init 対応フォーマットが2でない"));
    // SetSlot accepts an .ogg name, but Play fails because Ogg never initialised.
    EXPECT_EQ(m_Mgr.SetSlot(0, "bgm\\a.ogg", 100), 1u);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);
    m_Mgr.Stop();
    m_Mgr.Close();
    // Close disables the manager. The single message shows that the later failures went only to
    // the logs.
    EXPECT_FALSE(m_Mgr.IsEnabled());
    EXPECT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_FALSE(IsFatalError());
}

TEST_F(SoundWin, MidiLibraryCallsArriveInOrder)
{
    PutBeside(TARVENOL_GGS4_RECORDER_DLL, "GuruGuruSMF4.dll");
    // Init still returns 0 because Ogg fails, but the MIDI library is used, so no stream player is
    // made.
    EXPECT_EQ(Init(1), 0u);  // Vox.dll is still missing
    EXPECT_TRUE(m_Mgr.UsesMidiLibrary());
    EXPECT_EQ(m_Mgr.MidiPlayers().Size(), 0u);
    EXPECT_EQ(LoadGgs4(), 0u);  // loaded already: not loaded again

    // The upper-case extension is lowered before the library sees it, as the AddList line shows.
    EXPECT_EQ(m_Mgr.SetSlot(0, "bgm\\a.MID", 50), 1u);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 1u);
    EXPECT_EQ(m_Mgr.ChannelStates()[0], cSoundMgr::kChannelMidi);
    // Volume 50 gives master volume -64. The loop below expects 0, -2, -126 and -127 for 100, 99,
    // 1 and 0.
    EXPECT_EQ(m_Ggs4.MasterVolume(), -64);
    m_Mgr.Stop();
    for (s32 nVolume : {100, 99, 1, 0}) {
        m_Mgr.SetSlot(0, "bgm\\a.mid", nVolume);
        // Each Play pauses, adds the file, sets the volume and plays. Play's third argument
        // becomes GGS4Play's first value: 0 here, 1 above.
        EXPECT_EQ(m_Mgr.Play(0, 0, 0, 0, 1), 1u);
    }
    m_Mgr.Close();

    tLines expected = {"attach",
                       "GGS4OpenDevice -1100 0",
                       "GGS4Pause",
                       "GGS4AddListFromFileA bgm\\a.mid 0 0",
                       "GGS4SetMasterVolume -64",
                       "GGS4Play 1 0 0 0 0",
                       "GGS4Stop 0"};
    for (int nMaster : {0, -2, -126, -127}) {
        tLines one = {"GGS4Pause", "GGS4AddListFromFileA bgm\\a.mid 0 0", Format("GGS4SetMasterVolume %d", nMaster),
                      "GGS4Play 0 0 0 0 0"};
        expected.insert(expected.end(), one.begin(), one.end());
    }
    expected.push_back("GGS4CloseDevice");
    expected.push_back("detach");  // one FreeLibrary unloads it: it was loaded once
    // The whole sequence is compared, so an added, missing or reordered call fails the test.
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(IsGgs4Loaded());
}

TEST_F(SoundWin, MidiLibraryRefusesWhatItCantPlay)
{
    PutBeside(TARVENOL_GGS4_RECORDER_DLL, "GuruGuruSMF4.dll");
    Init(0);
    // With GGS4_RECORDER_ADD set, the add is recorded, but Play returns 0 and no GGS4Play follows.
    SetEnvironmentVariableA("GGS4_RECORDER_ADD", "3");
    m_Mgr.SetSlot(0, "bgm\\a.mid", 100);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);
    // Cleared at once, so the calls after it run without the variable.
    SetEnvironmentVariableA("GGS4_RECORDER_ADD", nullptr);
    m_Mgr.SetSlot(0, "bgm\\a.wav", 100);  // kind unknown: the library takes only ".mid"
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);
    // After these failures no slot is current, which reads as -1.
    EXPECT_EQ(m_Mgr.CurrentSlot(), -1);
    EXPECT_EQ(m_Ggs4.Play(0, "bgm\\a.MID", 0, 100), 0u);  // the manager lowers it first
    m_Mgr.Close();
    // Neither the .wav request nor the direct .MID play adds a GGS4AddListFromFileA line.
    EXPECT_EQ(Calls(), (tLines{"attach", "GGS4OpenDevice -1 0", "GGS4Pause", "GGS4AddListFromFileA bgm\\a.mid 0 0",
                               "GGS4Stop 0", "GGS4Pause", "GGS4Stop 0", "GGS4Pause", "GGS4CloseDevice", "detach"}));
}

TEST_F(SoundWin, AFailingMidiDeviceFallsBackToTheStreamPlayers)
{
    PutBeside(TARVENOL_GGS4_RECORDER_DLL, "GuruGuruSMF4.dll");
    // With GGS4_RECORDER_OPEN set to 1, GGS4OpenDevice fails, so Init falls back to one stream
    // player.
    SetEnvironmentVariableA("GGS4_RECORDER_OPEN", "1");
    Init(0);
    EXPECT_FALSE(m_Mgr.UsesMidiLibrary());
    EXPECT_EQ(m_Mgr.MidiPlayers().Size(), 1u);
    ASSERT_TRUE(WriteFileBytes("bgm\\a.mid", kMidiFile));
    m_Mgr.SetSlot(0, "bgm\\a.mid", 100);
    m_Mgr.Play(0, 0, 1, 0, 1);
    ASSERT_TRUE(m_Mgr.MidiPlayers().At(0));
    EXPECT_EQ(m_Mgr.MidiPlayers().At(0)->Name(), "bgm\\a.mid");
    m_Mgr.Close();
    // After the failed open only attach and the open call are recorded, and Close adds no GGS4
    // call.
    EXPECT_EQ(Calls(), (tLines{"attach", "GGS4OpenDevice -1 0"}));
}

TEST_F(SoundWin, MissingEntryPointsAreGuarded)
{
    // This library lacks GGS4AddListFromFileA. The manager still uses it, and Play returns 0
    // rather than calling the absent entry point.
    PutBeside(TARVENOL_GGS4_PARTIAL_DLL, "GuruGuruSMF4.dll");
    Init(0);
    EXPECT_TRUE(m_Mgr.UsesMidiLibrary());
    m_Mgr.SetSlot(0, "bgm\\a.mid", 100);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);  // no GGS4AddListFromFileA
    m_Mgr.Close();
    EXPECT_EQ(Calls(), (tLines{"attach", "GGS4OpenDevice -1 0", "GGS4Stop 0", "GGS4CloseDevice", "detach"}));
}

// Totals over every frame RenderAll reads: the frame count, the largest absolute sample and the
// sign changes.
struct cRendered {
    u32 nFrames = 0;
    int nPeak = 0;
    int nCrossings = 0;  // sign changes
};

cRendered RenderAll(cVoxVoice* lpVoice)
{
    cRendered r;
    s16 aBuffer[1000];
    s16 nPrevious = 0;
    // At most 1000 reads of 1000 frames, so an endless loop stops after 1,000,000 frames. A read
    // of 0 frames ends the sound.
    for (int nGuard = 0; nGuard < 1000; ++nGuard) {
        u32 n = lpVoice->Render(aBuffer, 1000);
        if (n == 0) break;
        for (u32 i = 0; i < n; ++i) {
            r.nPeak = std::max(r.nPeak, std::abs(static_cast<int>(aBuffer[i])));
            // nPrevious starts at 0, which counts as non-negative, so a negative first sample
            // counts as one crossing.
            if ((aBuffer[i] < 0) != (nPrevious < 0)) ++r.nCrossings;
            nPrevious = aBuffer[i];
        }
        r.nFrames += n;
    }
    return r;
}

// tone.ogg: 8,000 frames (half a second) of a 440 Hz sine at half scale,
// 16 kHz mono.
TEST_F(SoundWin, VoxDecodesAndReportsTheLength)
{
    PutBeside(TARVENOL_VOX_DLL, "Vox.dll");
    HMODULE hVox = LoadLibraryA("Vox.dll");
    ASSERT_TRUE(hVox);
    auto fnCreate = reinterpret_cast<tCreateVox>(reinterpret_cast<void (*)()>(GetProcAddress(hVox, "CreateVox")));
    ASSERT_TRUE(fnCreate);
    cVoxVoice* lpVoice = fnCreate();
    ASSERT_TRUE(lpVoice);

    EXPECT_EQ(lpVoice->Load(FixturePath("sound\\tone.ogg").c_str()), 1);
    // The length is in milliseconds: 8000 frames at 16 kHz is 500.
    EXPECT_EQ(lpVoice->GetLength(), 500u);
    cRendered once = RenderAll(lpVoice);
    EXPECT_EQ(once.nFrames, 8000u);
    // Half scale is 16384.
    EXPECT_NEAR(once.nPeak, 16384, 1200);
    // A 440 Hz sine over half a second has 220 cycles with two sign changes each, about 440 in
    // all.
    EXPECT_NEAR(once.nCrossings, 440, 6);

    lpVoice->Stop();  // rewinds
    // A loop count of 2 plays the file three times, 24000 frames, and volume 0.5 halves the peak
    // to about 8192.
    lpVoice->SetLoop(2);
    lpVoice->SetVolume(0.5f);
    cRendered looped = RenderAll(lpVoice);
    EXPECT_EQ(looped.nFrames, 24000u);
    EXPECT_NEAR(looped.nPeak, 8192, 600);

    // Before every load the voice is put back: full volume, no loop.
    lpVoice->Reset();
    EXPECT_EQ(lpVoice->GetLength(), 0u);
    // With nothing loaded, Render reads 0 frames even with no buffer.
    EXPECT_EQ(lpVoice->Render(nullptr, 0), 0u);
    EXPECT_EQ(lpVoice->Load(FixturePath("sound\\tone.ogg").c_str()), 1);
    cRendered again = RenderAll(lpVoice);
    // The earlier loop count and volume are gone: one pass at full volume.
    EXPECT_EQ(again.nFrames, 8000u);
    EXPECT_NEAR(again.nPeak, 16384, 1200);

    // Playing without a device fails quietly and at once.
    lpVoice->Stop();
    lpVoice->SetLoop(kVoxLoopForever);
    lpVoice->Play();
    // Without a wave device, IsPlaying is 0 right after Play. TearDown's time budget covers the
    // "at once".
    if (!HasWaveDevice()) {
        EXPECT_EQ(lpVoice->IsPlaying(), 0);
    }
    lpVoice->Stop();
    EXPECT_EQ(lpVoice->IsPlaying(), 0);

    ASSERT_TRUE(WriteFileBytes("bgm\\fake.ogg", kMidiFile));
    // MIDI bytes under an .ogg name do not load, nor does a missing file, and the length stays 0.
    EXPECT_EQ(lpVoice->Load("bgm\\fake.ogg"), 0);
    EXPECT_EQ(lpVoice->Load("bgm\\missing.ogg"), 0);
    EXPECT_EQ(lpVoice->GetLength(), 0u);
    // The voice is destroyed before FreeLibrary, because its code lives in the library.
    lpVoice->Destroy();
    FreeLibrary(hVox);
}

TEST_F(SoundWin, OggPlaysThroughTheManager)
{
    PutBeside(TARVENOL_VOX_DLL, "Vox.dll");
    ASSERT_TRUE(CopyFileA(FixturePath("sound\\tone.ogg").c_str(), "bgm\\tone.ogg", FALSE));
    // With Vox.dll beside the program, Ogg initialises: Init returns 1 and shows no message.
    EXPECT_EQ(Init(0), 1u);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_TRUE(m_Mgr.IsOggReady());

    EXPECT_EQ(m_Mgr.SetSlot(0, "bgm\\tone.ogg", 50), 1u);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 1u);
    EXPECT_EQ(m_Mgr.ChannelStates()[0], cSoundMgr::kChannelOgg);
    EXPECT_EQ(m_Ogg.CurrentChannel(), 0);
    cVoxVoice* lpVoice = m_Ogg.Voice(0);
    ASSERT_TRUE(lpVoice);
    EXPECT_EQ(lpVoice->GetLength(), 500u);
    if (!HasWaveDevice()) {
        // The voice got the volume 0.5 and the endless loop count.
        s16 aBuffer[20000];
        // The endless loop lets 20000 frames come from an 8000-frame file, and slot volume 50
        // gives a peak near 8192.
        EXPECT_EQ(lpVoice->Render(aBuffer, 20000), 20000u);
        EXPECT_NEAR(*std::max_element(aBuffer, aBuffer + 20000), 8192, 600);
    }
    m_Mgr.Stop();
    // Stop leaves no current channel, which reads as -1.
    EXPECT_EQ(m_Ogg.CurrentChannel(), -1);

    // SetSlot takes a missing .ogg and returns 1, but Play fails. A .wav name is refused by
    // SetSlot itself with 0.
    EXPECT_EQ(m_Mgr.SetSlot(0, "bgm\\missing.ogg", 100), 1u);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);
    EXPECT_EQ(m_Mgr.SetSlot(0, "bgm\\tone.wav", 100), 0u);
    EXPECT_EQ(m_Mgr.Play(0, 0, 1, 0, 1), 0u);
    m_Mgr.Close();
    EXPECT_FALSE(IsFatalError());
}

TEST_F(SoundWin, StreamPlayerWithoutADevice)
{
    ASSERT_TRUE(WriteFileBytes("bgm\\a.mid", kMidiFile));
    {
        // The scope destroys this player before the next is made. Its Play and Stop calls must
        // return at once without a device, which TearDown's time budget checks.
        cMidiPlayer player("bgm\\a.mid");
        EXPECT_TRUE(player.HasImage());
        // CanPlay follows whether a device exists, and without one no thread is started.
        EXPECT_EQ(player.CanPlay(), HasMidiDevice());
        if (!HasMidiDevice()) {
            EXPECT_FALSE(player.HasThread());
        }
        player.Play(1);
        player.Stop(1);
        player.Stop(0);
    }
    cMidiPlayer missing("bgm\\none.mid");
    EXPECT_FALSE(missing.HasImage());
    EXPECT_FALSE(missing.CanPlay());
    missing.Play(0);
    // A missing file leaves no image and puts the Create failure in the report log.
    EXPECT_TRUE(Contains(Lines(ReadFileText("Report_Editor.txt")), "Midi bgm\\none.mid Create ファイルが開けません"));
}

// Rereads the report log on each call, so lines written later are seen.
tLines ReportLines() { return Lines(ReadFileText("Report_Editor.txt")); }

TEST_F(SoundWin, MciOpensWaveAndSequencerDevices)
{
    ASSERT_TRUE(FileSystem().MakeFolder("wave"));
    cMci mci;
    const char* aList[] = {"wave\\free.wav", nullptr};
    // Before Init the object is disabled: Open returns true and makes no records.
    EXPECT_TRUE(mci.Open("waveaudio", aList));  // disabled: nothing happens
    EXPECT_EQ(mci.DeviceCount(), 0u);
    mci.Init();
    // After Init, a missing file still gets a record, with device id 0.
    EXPECT_TRUE(mci.Open("waveaudio", aList));  // a missing file leaves a closed record
    ASSERT_EQ(mci.DeviceCount(), 1u);
    EXPECT_EQ(mci.DeviceId(0), 0u);

    ASSERT_TRUE(WriteFileBytes("wave\\free.wav", WaveFile()));
    // Once the file exists, reopening gives record 0 an open device.
    EXPECT_TRUE(mci.Open("waveaudio", aList));
    EXPECT_NE(mci.DeviceId(0), 0u);

    // Without an output device the file opens but cannot play: 0, and a
    // line in the report log.
    const bool bWaveOut = waveOutGetNumDevs() > 0;
    std::string strWave = "wave\\free.WAV";
    // The path differs from the record's only in the extension's case.
    EXPECT_EQ(mci.PlayFile(nullptr, 0, strWave, 0), bWaveOut ? 1u : 0u);
    EXPECT_EQ(mci.Current(), bWaveOut ? 0 : -1);
    if (!bWaveOut) {
        EXPECT_TRUE(Contains(ReportLines(), "Mci wave\\free.WAV Play ")) << ReadFileText("Report_Editor.txt");
    }
    // The device took the play as far as MCI tells.
    EXPECT_TRUE(mci.Play(nullptr, 0, 0, 0, 0));
    EXPECT_EQ(mci.Current(), 0);
    mci.Stop(0);
    EXPECT_EQ(mci.Current(), -1);
    tLines errors = Lines(ReadFileText("EC_Editor.txt"));
    // Stop writes either a success line or a failure line to the error log, and either is accepted
    // since the outcome depends on the device.
    EXPECT_TRUE(Contains(errors, "Stop成功！ mr =        0 stop =0") || Contains(errors, "Stop失敗！"))
        << ReadFileText("EC_Editor.txt");

    // A wave device closes only its own record's device; the sequencer
    // closes every device.
    ASSERT_TRUE(WriteFileBytes("wave\\b.wav", WaveFile()));
    const char* aTwo[] = {"wave\\free.wav", "wave\\b.wav", nullptr};
    // Opening two files replaces the records. Record 1's device stays open while the wave file
    // plays.
    EXPECT_TRUE(mci.Open("waveaudio", aTwo));
    MCIDEVICEID idSecond = mci.DeviceId(1);
    EXPECT_NE(idSecond, 0u);
    EXPECT_EQ(mci.PlayFile(nullptr, 0, strWave, 0), bWaveOut ? 1u : 0u);
    EXPECT_EQ(mci.DeviceId(1), idSecond);

    // A MIDI file: the caller's path gets the extension "mid".
    ASSERT_TRUE(WriteFileBytes("wave\\a.mid", kMidiFile));
    std::string strMidi = "wave\\a.MID";
    // PlayFile takes the path by reference and rewrites its extension.
    u32 bPlayed = mci.PlayFile(nullptr, 0, strMidi, 0);
    EXPECT_EQ(strMidi, "wave\\a.mid");
    // The sequencer play closed record 1's device.
    EXPECT_EQ(mci.DeviceId(1), 0u);
    if (!bPlayed) {
        EXPECT_TRUE(Contains(ReportLines(), "Mci wave\\a.mid ")) << "opening or playing it failed";
    }

    std::string strOther = "bgm\\a.ogg";
    // An .ogg has no MCI device here, so PlayFile returns 0 and the report log gets the format
    // line.
    EXPECT_EQ(mci.PlayFile(nullptr, 0, strOther, 0), 0u);
    EXPECT_TRUE(Contains(ReportLines(), "Mci bgm\\a.ogg 再生できない形式です"));
    std::string strMissing = "wave\\none.wav";
    EXPECT_EQ(mci.PlayFile(nullptr, 0, strMissing, 0), 0u);
    EXPECT_TRUE(Contains(Lines(ReadFileText("EC_Editor.txt")), "ChangeSound失敗！ wave\\none.wav"));
    EXPECT_TRUE(Contains(ReportLines(), "Mci wave\\none.wav Open "));
    // Record 0's device is closed after the failed play.
    EXPECT_EQ(mci.DeviceId(0), 0u);

    mci.Close();
    EXPECT_FALSE(mci.IsEnabled());
    EXPECT_EQ(mci.DeviceCount(), 0u);
    // Once closed, the object is disabled again, and PlayFile returns 1 as Open did before Init.
    EXPECT_EQ(mci.PlayFile(nullptr, 0, strWave, 0), 1u);
}

}  // namespace
