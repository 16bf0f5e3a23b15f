/*
 * Holds the buffered reader and writer for little-endian data files, plus a per-thread record of
 * the last damage a read found. The reader tracks its position against the file size, so every
 * read is checked before it is made, and on closing it records its damage for LastReadDamage. The
 * writer fills a buffer and sends it either to a safe-save file or to a digest, which lets a
 * caller compare what two objects would write without touching the disk.
 */
#include "data/data_file.h"

#include <algorithm>
#include <cstring>

#include "app/file_system.h"

namespace {
// The reader and the writer both use a buffer of this size.
constexpr size_t kBufferBytes = 64 * 1024;

// The file whose last read on this thread found it damaged, and why. Plain
// bytes, never an object with a destructor: MinGW's runtime frees a thread's
// storage before it runs the destructors of its thread_local objects, so a
// string here was freed twice when a background load's thread ended. A path
// too long to keep is told as plain damage.
struct cLastDamage {
    char szPath[4 * kMaxPath];
    eReadDamage eWhy;
};
thread_local cLastDamage t_LastDamage = {{}, eReadDamage::kNone};

void KeepLastDamage(const std::string& strPath, eReadDamage eWhy)
{
    // A path that does not fit is stored empty with kNone, so it never matches a later query.
    const bool bFits = strPath.size() < sizeof(t_LastDamage.szPath);
    const size_t nLength = bFits ? strPath.size() : 0;
    memcpy(t_LastDamage.szPath, strPath.data(), nLength);
    t_LastDamage.szPath[nLength] = '\0';
    t_LastDamage.eWhy = bFits ? eWhy : eReadDamage::kNone;
}

bool IsLastDamaged(const std::string& strPath)
{
    return t_LastDamage.eWhy != eReadDamage::kNone && strPath == t_LastDamage.szPath;
}
}  // namespace

eReadDamage LastReadDamage(const std::string& strPath)
{
    return IsLastDamaged(strPath) ? t_LastDamage.eWhy : eReadDamage::kNone;
}

void KeepReadDamage(const std::string& strPath, eReadDamage eWhy)
{
    // A whole read clears the record only when it names this path, so a clean read of another file
    // keeps the damage noted for the first.
    if (eWhy != eReadDamage::kNone)
        KeepLastDamage(strPath, eWhy);
    else if (IsLastDamaged(strPath))
        KeepLastDamage("", eReadDamage::kNone);
}

bool cDataReader::Open(const std::string& strPath)
{
    Close();
    m_bDamaged = false;
    m_eDamage = eReadDamage::kNone;
    m_strPath = strPath;
    m_fp = FileSystem().Open(strPath, "rb");
    if (!m_fp) return false;
    long nSize = -1;
    // The size is found by seeking to the end; a failed seek or tell leaves the file closed.
    if (fseek(m_fp, 0, SEEK_END) == 0) nSize = ftell(m_fp);
    if (nSize < 0 || fseek(m_fp, 0, SEEK_SET) != 0) {
        Close();
        return false;
    }
    m_qwSize = static_cast<u64>(nSize);
    m_qwPos = 0;
    m_Buffer.resize(kBufferBytes);
    m_nBufPos = m_nBufEnd = 0;
    return true;
}

void cDataReader::Close()
{
    if (m_fp) {
        // Damage is recorded before the file handle is dropped, so the next Open starts clean.
        KeepReadDamage(m_strPath, Damage());
        fclose(m_fp);
    }
    m_fp = nullptr;
    m_qwSize = m_qwPos = 0;
    m_nBufPos = m_nBufEnd = 0;
}

bool cDataReader::CanRead(u64 qwBytes)
{
    // A damaged reader refuses every later read, so one failure fails the rest of the load.
    if (m_bDamaged || !m_fp || qwBytes > Remaining()) {
        MarkDamaged();
        return false;
    }
    return true;
}

bool cDataReader::ReadSlow(void* lpData, size_t nSize)
{
    if (!CanRead(nSize)) return false;
    u8* lpOut = static_cast<u8*>(lpData);
    while (nSize > 0) {
        if (m_nBufPos == m_nBufEnd) {
            const size_t nGot = fread(m_Buffer.data(), 1, m_Buffer.size(), m_fp);
            // A read that returns nothing although the size said bytes were left marks the file
            // damaged.
            if (nGot == 0) {
                MarkDamaged();
                return false;
            }
            m_nBufPos = 0;
            m_nBufEnd = nGot;
        }
        const size_t nTake = std::min(nSize, m_nBufEnd - m_nBufPos);
        memcpy(lpOut, m_Buffer.data() + m_nBufPos, nTake);
        m_nBufPos += nTake;
        m_qwPos += nTake;
        lpOut += nTake;
        nSize -= nTake;
    }
    return true;
}

bool cDataReader::Seek(u64 qwPos)
{
    // The buffer is emptied, so the next read refills from the new offset.
    if (!m_fp || qwPos > m_qwSize || fseek(m_fp, static_cast<long>(qwPos), SEEK_SET) != 0) {
        MarkDamaged();
        return false;
    }
    m_qwPos = qwPos;
    m_nBufPos = m_nBufEnd = 0;
    return true;
}

bool cDataReader::RestIsZero()
{
    const u64 qwAt = m_qwPos;
    u8 chunk[4096];
    bool bZero = true;
    while (bZero && Remaining() > 0) {
        const size_t n = static_cast<size_t>(std::min<u64>(Remaining(), sizeof chunk));
        // A failed read returns at once, without seeking back.
        if (!ReadBytes(chunk, n)) return false;
        bZero = std::all_of(chunk, chunk + n, [](u8 b) { return b == 0; });
    }
    return Seek(qwAt) && bZero;
}

bool cDataReader::ReadDouble(double& v)
{
    u8 b[8];
    if (!ReadBytes(b, 8)) return false;
    LoadLittleEndian(&v, b, 8);
    return true;
}

bool cDataReader::ReadCount(u32& nCount, u64 qwMinBytes)
{
    if (!ReadU32(nCount)) return false;
    // The count is checked against the bytes left before any caller allocates from it. For
    // example, 1000 elements of at least 8 bytes each need 8000 bytes left.
    return CanRead(static_cast<u64>(nCount) * qwMinBytes);
}

void cDataDigest::Add(const void* lpData, size_t nSize)
{
    const u8* lpByte = static_cast<const u8*>(lpData);
    u64 qwHashNow = qwHash, qwWordNow = qwWord;
    // The fill position comes from the total count, so adding 3 bytes and then 5 gives the same
    // hash as adding all 8 at once.
    u32 nFill = static_cast<u32>(qwBytes % 8);
    for (size_t i = 0; i < nSize; ++i) {
        qwWordNow |= static_cast<u64>(lpByte[i]) << (8 * nFill);
        if (++nFill < 8) continue;
        qwHashNow = (qwHashNow ^ qwWordNow) * 0x9E3779B97F4A7C15ull;
        qwHashNow ^= qwHashNow >> 29;
        qwWordNow = 0;
        nFill = 0;
    }
    qwHash = qwHashNow;
    qwWord = qwWordNow;
    qwBytes += nSize;
}

bool cDataWriter::Open(const std::string& strTarget)
{
    m_Buffer.resize(kBufferBytes);
    m_nUsed = 0;
    m_bDigest = false;
    return m_File.Open(strTarget);
}

// Each call starts a fresh digest and drops any earlier one.
void cDataWriter::OpenDigest()
{
    m_Buffer.resize(kBufferBytes);
    m_nUsed = 0;
    m_bDigest = true;
    m_Digest = cDataDigest();
}

cDataDigest cDataWriter::Digest()
{
    Flush();
    return m_Digest;
}

void cDataWriter::Emit(const void* lpData, size_t nSize)
{
    if (m_bDigest) m_Digest.Add(lpData, nSize);
    else m_File.Write(lpData, nSize);
}

void cDataWriter::Flush()
{
    // The buffered bytes go to the file or the digest, whichever the last Open chose.
    Emit(m_Buffer.data(), m_nUsed);
    m_nUsed = 0;
}

void cDataWriter::WriteSlow(const void* lpData, size_t nSize)
{
    Flush();
    // A piece at least as large as the buffer bypasses it; for example, 70000 bytes are emitted
    // directly.
    if (nSize >= m_Buffer.size()) {
        Emit(lpData, nSize);
        return;
    }
    memcpy(m_Buffer.data(), lpData, nSize);
    m_nUsed = nSize;
}

u32 cDataWriter::Commit()
{
    // The buffer must be flushed before the commit, or its tail would be lost.
    Flush();
    return m_File.Commit();
}

void cDataWriter::Abandon()
{
    // Buffered bytes are dropped, not written.
    m_nUsed = 0;
    m_File.Abandon();
}

void cDataWriter::WriteDouble(double v)
{
    u8 b[8];
    StoreLittleEndian(b, &v, 8);
    WriteBytes(b, 8);
}

void LoadLittleEndian(void* lpDst, const u8* lpSrc, int nWidth)
{
    u64 v = 0;
    // The bytes are assembled from the highest down, so the value is right on any host; it is then
    // cut to its width.
    for (int i = nWidth - 1; i >= 0; --i) v = (v << 8) | lpSrc[i];
    switch (nWidth) {
    case 1: { u8 x = static_cast<u8>(v); memcpy(lpDst, &x, 1); break; }
    case 2: { u16 x = static_cast<u16>(v); memcpy(lpDst, &x, 2); break; }
    case 4: { u32 x = static_cast<u32>(v); memcpy(lpDst, &x, 4); break; }
    default: memcpy(lpDst, &v, 8); break;
    }
}

void StoreLittleEndian(u8* lpDst, const void* lpSrc, int nWidth)
{
    u64 v = 0;
    switch (nWidth) {
    case 1: { u8 x; memcpy(&x, lpSrc, 1); v = x; break; }
    case 2: { u16 x; memcpy(&x, lpSrc, 2); v = x; break; }
    case 4: { u32 x; memcpy(&x, lpSrc, 4); v = x; break; }
    default: memcpy(&v, lpSrc, 8); break;
    }
    // The bytes are written from the lowest up, whatever the host's byte order.
    for (int i = 0; i < nWidth; ++i) lpDst[i] = static_cast<u8>(v >> (8 * i));
}
