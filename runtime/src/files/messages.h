// The file library's own fatal messages (80-character texts, the same in every copy).
#pragma once

namespace kv::file_message {

inline constexpr const char kReadNeedsNumber[] =
    "Read Error:You need a record number to read this record";
inline constexpr const char kWriteNeedsNumber[] =
    "Write Error:You need a record number to write this record";
inline constexpr const char kStartNotRandom[] = "Start Error:You can only start a random file";
inline constexpr const char kNextNotRandom[] = "Next Error:You can only use next on a random file";
inline constexpr const char kDeleteNotRandom[] =
    "Delete Error:You can only delete from a random file";
inline constexpr const char kDeleteNeedsNumber[] =
    "Delete Error:You can only delete from a random file using a record no";
inline constexpr const char kLineTooLong[] = "Read Error:a line is longer than the record buffer";
// Given by file_write to the room check made before a line is collected.
inline constexpr const char kLineOverflow[] = "Write Error:a line is longer than the record buffer";
inline constexpr const char kRecordTooLong[] =
    "Record Error:a record is longer than the record buffer";
inline constexpr const char kRecordNotSlot[] =
    "Record Error:the record's fields do not fill its slot";
inline constexpr const char kRecordNotGiven[] =
    "Record Error:a record file reads and writes a whole record, not fields";
inline constexpr const char kRecordNumberRange[] =
    "Record Error:the record number is outside the range of a file";
// Reported by open_folder when the frame stack is full. The number is fixed text, so it has to
// change together with directory_frame::kStackDepth.
inline constexpr const char kTooManyFolders[] = "Open Error:more than 4096 folders are open";
// Reported when the descriptor to be read is not the one in the top frame, which includes reading
// when no folder is open.
inline constexpr const char kFolderOrder[] =
    "Folder Error:folders are read one at a time, the one opened last first";
// Reported only when the frame stack is empty; closing folders out of order does not raise it, the
// lower frame is marked -1 instead.
inline constexpr const char kNoFolderOpen[] = "Close Error:no folder is open";

} // namespace kv::file_message
