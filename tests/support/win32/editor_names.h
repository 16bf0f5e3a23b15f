#pragma once
// The names by which the tests find the real editor's windows, controls,
// commands and files on a fresh sample project.
#include "app/types.h"

// Windows (their titles).
inline const char* const kStageTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
inline const char* const kStageBlocks = "[ステージ]ブロックパレット";
inline const char* const kCommonBlocks = "[コモン]ブロックパレット";
inline const char* const kCommonCharas = "[コモン]キャラパレット";
inline const char* const kStageCharas = "[ステージ]キャラパレット";
inline const char* const kEventPalette = "イベントパレット";
inline const char* const kSaveQuestion = "保存確認";
inline const char* const kChooseToRead = "読み込むファイルの選択";

// Files of the project.
inline const char* const kStage = "data\\stg4\\Default.stg4_950";
inline const char* const kWorldMapFile = "data\\WorldMap.dat";
inline const char* const kReportLog = "Report_Editor.txt";

// Controls: a property sheet's tab control; the file dialog's name box and
// its edit.
constexpr int kSheetTab = 0x3020;
constexpr int kFileNameBox = 0x47C, kFileNameEdit = 0x480;

// The stage window's data commands: the data count and the data move.
constexpr u16 kDataCount = 40088, kDataMove = 40089;
