#include "tools/verdan-batch/BookPdf.h"

#include <QFile>

#include "core/AtomicFile.h"
#include "core/CrosswordProperties.h"
#include "core/Project.h"
#include "render/BookPages.h"

namespace verdan::batch {

void WriteBookPdf(const BookArguments& arguments, const std::function<std::filesystem::path(int number)>& folderOf) {
    const BookCover cover{arguments.title, arguments.author, arguments.count};
    const auto crosswordOf = [&](int number) {
        const LoadedProject project = ReadProject(folderOf(number) / kProjectFileName);
        Grid grid = project.grid;
        PlaceProjectLetters(project.cells, grid);
        const std::string fallbackTitle = "Кроссворд № " + std::to_string(number);
        CrosswordProperties properties = ReadProjectProperties(folderOf(number), fallbackTitle);
        properties.author.clear();  // the book's author stands on its title page
        return MakePrintedCrossword(grid, project.clues, properties);
    };
    // Written to its temporary file page by page: a book of thousands of
    // crosswords is never held in memory whole.
    AtomicFileSet files;
    files.Add(arguments.pdfFile, [&](int fd) {
        QFile out;
        if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return false;
        EncodeBookPdf(out, cover, crosswordOf);
        return out.flush() && out.error() == QFileDevice::NoError;
    });
    files.Commit();
}

}  // namespace verdan::batch
