# Precompiled Qt headers. Qt's widget and test headers cost more to parse than
# most of our files; the window libraries and the tests each share one
# compiled copy of them (a holder target per kind) instead of parsing them in
# every file. Off with -DTAVRENA_PRECOMPILED_HEADERS=OFF.
option(TAVRENA_PRECOMPILED_HEADERS "Share precompiled Qt headers between the window libraries and the tests" ON)

set(TAVRENA_WINDOW_HEADERS
    <QAction> <QApplication> <QByteArray> <QDialog> <QDir> <QFileInfo> <QHash> <QKeyEvent> <QLabel>
    <QLineEdit> <QList> <QObject> <QPushButton> <QRadioButton> <QString> <QStringList> <QTimer> <QWidget>)
set(TAVRENA_TEST_HEADERS ${TAVRENA_WINDOW_HEADERS} <QSignalSpy> <QTemporaryDir> <QTest>)
set(TAVRENA_CORE_TEST_HEADERS <QByteArray> <QDir> <QFile> <QHash> <QList> <QString> <QStringList>
    <QTemporaryDir> <QTest>)

# tavrena_precompiled_holder(name HEADERS h... LIBRARIES l...): the compiled
# headers that targets of one kind reuse. Only what the headers see must match
# between holder and user: the Qt modules' macros, the language and code flags.
function(tavrena_precompiled_holder name)
    cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
    if(NOT TAVRENA_PRECOMPILED_HEADERS)
        return()
    endif()
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHolder.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# tavrena_use_precompiled(target holder)
function(tavrena_use_precompiled target holder)
    if(TAVRENA_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${holder})
    endif()
endfunction()
