/*
 * Runs a line reader over the bytes on a second thread and leaves a mark for each line, which the
 * caller turns back into a view and its checks. The marks pass through one atomic word: the thread
 * writes them first and publishes their count after, and the caller touches none beyond that
 * count. Both sides number lines alike, so a line the caller reads alone must be counted too. The
 * end state is published with the last count.
 */
#include "persistence/line_checks_ahead.h"

#include <pthread.h>
#include <sched.h>

#include <new>
#include <system_error>

#include "persistence/line_reader.h"

void KeepOffThisProcessor(std::thread& thread) {
    cpu_set_t allowed;
    const int here = sched_getcpu();
    // The mask is the caller's own. With no other processor allowed, or a failed call, the thread
    // stays where it is.
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(here, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

CLineChecksAhead::CLineChecksAhead(std::string_view bytes, bool (*takeAlone)(std::uint32_t line))
    : m_bytes(bytes), m_takeAlone(takeAlone) {}

bool CLineChecksAhead::Start() {
    // Every line that counts takes a byte and its end, but the last.
    m_blockCount = (m_bytes.size() / 2 + 1) / kBlockLines + 1;
    try {
        // The entries start out null, which is how Run knows that a block is still to be made.
        m_blocks = std::make_unique<std::unique_ptr<CMark[]>[]>(m_blockCount);
        m_thread = std::thread(&CLineChecksAhead::Run, this);
        KeepOffThisProcessor(m_thread);
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CLineChecksAhead::Stop() {
    if (!m_thread.joinable()) return;
    m_stop.store(true, std::memory_order_relaxed);
    m_thread.join();
}

void CLineChecksAhead::Publish(std::uint32_t lines, bool finished) {
    // Count and flag go in one store: 300 lines give 600, or 601 when finished. The release makes
    // the marks and end fields written before it visible to Take's acquire.
    m_published.store(lines * 2 + (finished ? 1 : 0), std::memory_order_release);
}

void CLineChecksAhead::Run() {
    std::uint32_t lines = 0;
    try {
        CLineReader in(m_bytes);
        const auto offset = [this](const char* at) { return static_cast<std::uint32_t>(at - m_bytes.data()); };
        std::string_view line;
        for (;;) {
            if (!in.ReadLine(line)) {
                m_endFileCheck = in.FileCheck();
                break;
            }
            // A last line without its end is the reader's own copy, gone
            // with it: the caller reads that one alone.
            if (line.data() == in.m_line.data()) {
                m_readOnAlone = true;
                break;
            }
            std::unique_ptr<CMark[]>& block = m_blocks[lines / kBlockLines];
            if (!block) block = std::make_unique_for_overwrite<CMark[]>(kBlockLines);
            block[lines % kBlockLines] = {offset(line.data()), static_cast<std::uint32_t>(line.size()),
                                          offset(in.m_pos), in.FileCheck(), in.RecordCheck()};
            ++lines;
            // Seldom, so that the two threads share a cache line seldom.
            if (lines % kPublishEvery == 0) {
                Publish(lines, false);
                // A stopped thread's last lines are no end of the input.
                if (m_stop.load(std::memory_order_relaxed)) {
                    m_readOnAlone = true;
                    break;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        m_readOnAlone = true;
    }
    // Reached on every way out; without it Take would answer NotYet for good.
    Publish(lines, true);
}

CLineChecksAhead::ETake CLineChecksAhead::Take(std::string_view& line, std::uint8_t& recordCheck,
                                               std::uint32_t& fileCheck) {
    if (m_takeAlone && m_takeAlone(m_taken)) return ETake::NotYet;
    if (m_taken >= m_known && !m_finished) {
        const std::uint32_t word = m_published.load(std::memory_order_acquire);
        m_known = word / 2;
        m_finished = word % 2 != 0;
    }
    // Lines read alone can carry m_taken past m_known, so the test is not for equality.
    if (m_taken >= m_known) {
        if (!m_finished) return ETake::NotYet;
        if (m_readOnAlone) return ETake::ReadOnAlone;
        m_consumed = m_bytes.size();
        fileCheck = m_endFileCheck;
        return ETake::End;
    }
    const CMark& mark = m_blocks[m_taken / kBlockLines][m_taken % kBlockLines];
    ++m_taken;
    line = m_bytes.substr(mark.start, mark.size);
    recordCheck = mark.recordCheck;
    fileCheck = mark.fileCheck;
    m_consumed = mark.next;
    return ETake::Line;
}

void CLineChecksAhead::TakenAlone(const char* next) {
    // The thread marks this line as well; counting it here skips that mark and keeps the next one
    // in step.
    ++m_taken;
    m_consumed = static_cast<std::size_t>(next - m_bytes.data());
}
