#pragma once

#include <QString>

namespace myovera {

// The examiner grid as the examiner state sees it.
class ExaminerChoice {
public:
    virtual ~ExaminerChoice() = default;

    virtual void setExaminerLeadText(const QString& text) = 0;
    // Makes the examiner of that name current, else the first one.
    virtual void selectLastExaminer(const QString& name) = 0;
    virtual bool hasExaminers() const = 0;
    virtual QString currentExaminer() const = 0;
};

} // namespace myovera
