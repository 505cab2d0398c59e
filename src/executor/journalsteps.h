#pragma once

#include "platform/shelloperations.h"
#include "storage/journal.h"

#include <cstdint>

namespace moravel {

// Tells the journal of the steps of the item under way: its hidden copy's name comes from the
// item's journal line, and a whole copy gets a "copied" line of its own. A cleaning run and an
// undo follow their items with it.
class JournalSteps : public OperationSteps {
public:
    explicit JournalSteps(Journal& journal) : m_journal(journal) {}
    // The journal line of the item under way.
    JournalStep step;
    QByteArray temporaryName() override { return step.temporaryName(); }
    void copied(std::uint64_t device, std::uint64_t inode) override {
        JournalStep copiedStep;
        copiedStep.kind = JournalStep::Kind::Copied;
        copiedStep.token = step.token;
        copiedStep.device = device;
        copiedStep.inode = inode;
        // A lost line costs only the finish of this one item after a kill: the copy is whole
        // and the source is still there.
        m_journal.write(copiedStep);
    }

protected:
    Journal& m_journal;
};

} // namespace moravel
