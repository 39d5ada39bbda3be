// Every fixed text the program prints, by name: code and tests use these entries, so
// a changed text is one edit here. The texts are the program's own, spelling and
// spacing included; each entry's types say which values it takes, and its kind what
// the line is (message.h).
#pragma once

#include "messages/message.h"

#include <array>

namespace quillon::messages {

using enum MessageKind;

// The command line and the run.
inline constexpr Message<const char*> kCannotLoadTopicMap{"ERROR:Cannot load topic map file %s\n", RunError};
inline constexpr Message<> kNoFileFromMap{"ERROR: Cannot load any file from the map\n", RunError};
inline constexpr Message<const char*> kCannotOpenInput{"ERROR: Cannot open input file %s\n", RunError};
inline constexpr Message<const char*> kOutputIsAnInput{"ERROR: Output file %s is an input file\n", RunError};
inline constexpr Message<const char*> kCannotCreateOutput{"ERROR: Cannot create output file %s\n", RunError};
inline constexpr Message<const char*> kCannotWriteOutput{"ERROR: Cannot write output file %s\n", RunError};
inline constexpr Message<int, int> kLinksResolved{
    "Links: %d pointed at their page, %d to pages not converted written as text\n", Progress};
inline constexpr Message<const char*> kVersion{"quillon %s\n", Progress};
inline constexpr Message<> kUsage{"quillon - converts a web of local HTML pages into one OS/2 IPF source file\n"
                                  "See README.md in the quillon source tree for documentation and contact.\n"
                                  "\n"
                                  "HTML to IPF compiler for OS/2, Version 1.3.\n"
                                  "Translates HTML sources into one IPF file \n"
                                  "USAGE: quillon {<infile> | /MAP:<mapfile> } { /OUT:<outfile> }\n"
                                  "Example:\n"
                                  "\tquillon hello.htm\n"
                                  "Reads hello.htm and creates hello.ipf \n"
                                  "Example:\n"
                                  "\tquillon hello.htm /OUT:c:\\test.ipf\n"
                                  "Reads hello.htm and creates test.ipf in the root of drive c:\n\n",
                                  Progress};

// The file queue.
inline constexpr Message<const char*> kPageTakenUp{"%s\n", Progress};
inline constexpr Message<const char*, const char*> kCannotOpenReferenced{
    "ERROR: Cannot open  referenced file [%s] referenced from [%s]\n", Pages};
inline constexpr Message<const char*> kOpenRetry{"Warning: Open retry with [%s]\n", Followup};
inline constexpr Message<> kRetryFailed{"Retry failure....\n", Followup};
inline constexpr Message<> kRetrySucceeded{"Retry successfull!\n", Progress};
inline constexpr Message<const char*> kNotAnHtmlFile{"ERROR:Referenced file [%s] is not an HTML file\n", Pages};
inline constexpr Message<const char*> kCannotOpenMapped{"Cannot open input file from mapping [%s]\n", Pages};
// A page a link or the topic map names whose real path lies outside the site (the
// place is the link's page and line, or the map's line).
inline constexpr PageMessage<const char*> kPageOutsideSite{"%s (%d) ERROR: Referenced file [%s] is outside the site\n",
                                                           Pages};
inline constexpr Message<const char*> kFileFromMap{"----------------------------FILE FROM MAP-------[%s]\n", Progress};

// Names too long for their fields: while a page is read, and elsewhere.
inline constexpr PageMessage<const char*> kNameTooLongAtLine{"%s (%d) ERROR: Name too long, ignored [%.60s]\n", Names};
inline constexpr Message<const char*> kNameTooLong{"ERROR: Name too long, ignored [%.60s]\n", Names};

// The topic map.
inline constexpr Message<const char*> kCannotOpenMappings{"ERROR : Cannot open mappings file %s\n", TopicMapFile};
inline constexpr Message<> kMapLineBreakBeforeFileSpec{"ERROR MAP FILE:Line break found before file spec\n",
                                                       TopicMapFile};
inline constexpr Message<const char*> kPanelNameNotSupported{"ERROR: Panel name not supported [%s]\n", TopicMapFile};
// /MAKEMAP: a page of the contents whose file name no line of a topic map can hold
// (the place is the link that named it).
inline constexpr PageMessage<const char*> kFileNameNotInTopicMap{
    "%s (%d) warning: File name not supported in a topic map, its line written as a comment [%s]\n", TopicMapFile};

// Page text: characters and entities.
inline constexpr PageMessage<const char*> kInvalidSequence{"%s (%d) warning: invalid %s byte sequence\n", Characters};
inline constexpr PageMessage<const char*> kUnknownCharset{
    "%s (%d) warning: unknown charset [%s], bytes passed unchanged\n", Characters};
inline constexpr PageMessage<const char*> kEntityTooLong{
    "%s (%d) ERROR: Token too long and could not be stranslated [%s]\n", Characters};
inline constexpr PageMessage<const char*> kUnknownEntity{"%s (%d) warning: unknown entity [&%s;]\n", Characters};

// Links and anchors.
inline constexpr PageMessage<const char*> kHrefNotClosedOrEmpty{
    "%s (%d) warning: HREF string is not closed by \" or is empty %s\n", Links};
inline constexpr Message<> kClosingStringFailed{"INTERNAL ERROR: Closing string failed\n", Links};
inline constexpr Message<const char*> kHrefNotClosed{"ERROR: HREF [%s] string not closed with \" \n", Links};
inline constexpr Message<> kUnknownLinkingType{"Error unkown linking type found\n", Links};
inline constexpr Message<> kHrefStart{"ERROR: HREF string does not start with \" or #\n", Links};
inline constexpr PageMessage<> kHrefEmpty{"%s (%d) warning: HREF reference string is empty\n", Links};
inline constexpr PageMessage<const char*> kMailReference{"%s (%d) warning: Cannot solve mail reference %s\n", Links};
inline constexpr PageMessage<const char*> kUnsupportedLink{"%s (%d) warning: Unsupported link [%s]\n", Links};
inline constexpr Message<const char*> kExpandedFrom{"\n%s expanded to:", Progress};
inline constexpr Message<const char*> kExpandedTo{"%s\n", Progress};

// Panel headings.
inline constexpr Message<const char*> kHeadingNotMarked{
    "ERROR: INTERNAL COMPILER ERROR DURING TITLE TAG. Could not set %s as handled\n", Headings};

// Lists and tables.
inline constexpr PageMessage<> kMissingOlSolved{"%s (%d) warning: solved missing </OL>\n", Lists};
inline constexpr PageMessage<> kMissingUlSolved{"%s (%d) warning: solved missing </UL>\n", Lists};
inline constexpr PageMessage<> kMissingDlSolved{"%s (%d) warning: solved missing </DL>\n", Lists};
inline constexpr PageMessage<> kMissingTableEnd{"%s (%d) warning: missing </TABLE>\n", Tables};
inline constexpr Message<> kEmptyTable{"ERROR: Found empty table....\n", Tables};
inline constexpr Message<> kImageTableFound{"Yes found an image table", Progress};
inline constexpr Message<> kNoDataInRow{"warning: No data found in table\n", Tables};

// Text styles: a refused opening, a closing tag without its opening, a style left
// open at the end of the page (with the line it was opened on).
inline constexpr PageMessage<> kItalicRefused{"%s (%d) warning: <B><I> Constuction not supported. Only Bold is set\n",
                                              TextStyles};
inline constexpr PageMessage<> kBoldRefused{"%s (%d) warning: <I><B> Construction not supported. Only Italic is set\n",
                                            TextStyles};
inline constexpr PageMessage<> kStrayItalicEnd{"%s (%d) warning: found </I> while no <I> was defined \n", TextStyles};
inline constexpr PageMessage<> kStrayBigEnd{"%s (%d) warning: found </BIG> while no <BIG> was defined \n", TextStyles};
inline constexpr PageMessage<> kStrayTeletypeEnd{"%s (%d) warning: found </TT> while no <TT> was defined \n",
                                                 TextStyles};
inline constexpr PageMessage<> kStraySmallEnd{"%s (%d) warning: found </SMALL> while no <SMALL> was defined \n",
                                              TextStyles};
inline constexpr PageMessage<int> kFontLeftOpen{"%s (%d) warning: missing </FONT> while <FONT> was defined at (%d)\n",
                                                TextStyles};
inline constexpr PageMessage<int> kItalicLeftOpen{"%s (%d) warning: missing </I> while <I> was defined at (%d)\n",
                                                  TextStyles};
inline constexpr PageMessage<int> kBoldLeftOpen{"%s (%d) warning: missing </B> while <B> was defined at (%d)\n",
                                                TextStyles};
inline constexpr PageMessage<int> kBigLeftOpen{"%s (%d) warning: missing </BIG> while <BIG> was defined at (%d)\n",
                                               TextStyles};
inline constexpr PageMessage<int> kTeletypeLeftOpen{"%s (%d) warning: missing </TT> while <TT> was defined at (%d)\n",
                                                    TextStyles};
inline constexpr PageMessage<int> kSmallLeftOpen{
    "%s (%d) warning: missing </SMALL> while <SMALL> was defined at (%d)\n", TextStyles};

// Tags recognised but not translated.
inline constexpr Message<const char*> kSkipPassedEnd{"ERROR: Spoolto tag [%s] passed the endof file \n", Tags};
inline constexpr PageMessage<> kScriptIgnored{"%s (%d) warning: <script language=\"JavaScript\"> is ignored.\n", Tags};
inline constexpr PageMessage<> kSpanIgnored{"%s (%d) warning: <SPAN> is ignored.\n", Tags};
inline constexpr PageMessage<> kFramesNotSupported{"%s (%d) warning: FRAMES are not supported yet.\n", Tags};
inline constexpr PageMessage<> kFrameWithoutSource{"%s (%d) error: Missing SRC in <FRAME> tag\n", Tags};
inline constexpr PageMessage<> kFrameSourceWithoutOpenQuote{
    "%s (%d) error: Missing open quote after SRC while reading <FRAME> tag\n", Tags};
inline constexpr PageMessage<> kFrameSourceWithoutCloseQuote{
    "%s (%d) error: Missing close quote in source def while reading <FRAME> tag\n", Tags};
inline constexpr PageMessage<> kAppletNotSupported{"%s (%d) warning: Found <APPLET>. JAVA applets are not supported.\n",
                                                   Tags};

// Images and image maps.
inline constexpr PageMessage<> kImageWithoutSource{"%s (%d) ERROR: IMG tag without a readable SRC\n", Pictures};
inline constexpr PageMessage<const char*> kImageNameNotSupported{"%s (%d) ERROR: Image file name not supported [%s]\n",
                                                                 Pictures};
inline constexpr PageMessage<const char*> kImageOutsideSite{"%s (%d) ERROR: Referenced file [%s] is outside the site\n",
                                                            Pictures};
inline constexpr PageMessage<const char*> kImageCannotBeOpened{"%s (%d) ERROR: Image file cannot be opened [%s]\n",
                                                               Pictures};
inline constexpr PageMessage<const char*, const char*> kConvertingImage{"%s (%d) Convert [%s]---->[%s] \n", Progress};
inline constexpr PageMessage<const char*> kImageUnknownFormat{"%s (%d) ERROR: Image file unknown format [%s]\n",
                                                              Pictures};
inline constexpr PageMessage<const char*> kCannotWriteBitmap{"%s (%d) ERROR: Cannot write bitmap file %s\n", Pictures};
inline constexpr PageMessage<> kUsemapNotUnderstood{"%s (%d) ERROR: USEMAP value not understood\n", ImageMaps};
inline constexpr Message<const char*> kUsemapNotResolved{"COMPILER ERROR: USEMAP [%s] is not resolved\n", ImageMaps};
inline constexpr Message<> kImageMapWithoutWidth{"ERROR: Building imagemap without WIDTH\n", ImageMaps};
inline constexpr Message<> kImageMapWithoutHeight{"ERROR: Building imagemap without HEIGHT\n", ImageMaps};
inline constexpr Message<> kAreaWithoutCoords{"ERROR: AREA tag without COORDS\n", ImageMaps};
inline constexpr Message<> kAreaWithoutHref{"ERROR: AREA tag without HREF\n", ImageMaps};
inline constexpr Message<> kAreaCoordsNotUnderstood{"ERROR: AREA tag COORDS not understood\n", ImageMaps};

// The modern reading: the place written in front of a problem line whose text does
// not name it (the file and line, or the file alone when its line is not known), and
// the summary that ends a run.
inline constexpr Message<const char*, int> kProblemPlace{"%s (%d) ", Progress};
inline constexpr Message<const char*> kProblemFile{"%s ", Progress};
inline constexpr Message<int, int> kSummaryPages{"Pages: converted %d, panels written %d\n", Progress};
inline constexpr Message<int, int, int> kSummaryLinks{"Links: resolved %d, repointed %d, written as text %d\n",
                                                      Progress};
inline constexpr Message<int, int> kSummaryPictures{"Pictures: converted %d, refused %d\n", Progress};
inline constexpr Message<> kSummaryNoWarnings{"Warnings: none\n", Progress};
inline constexpr Message<const char*, int> kSummaryFirstWarnings{"Warnings: %s %d", Progress};
inline constexpr Message<const char*, int> kSummaryMoreWarnings{", %s %d", Progress};
inline constexpr Message<> kSummaryLineEnd{"\n", Progress};
// The summary's name of each kind of problem, in the order of the kinds.
inline constexpr std::array<const char*, kProblemKindCount> kProblemKindNames{
    "characters", "links",    "pages", "pictures", "image maps",  "names too long",
    "topic map",  "headings", "lists", "tables",   "text styles", "tags not translated",
};
static_assert(
    [] {
        for (const char* name : kProblemKindNames)
            if (name == nullptr) return false;
        return true;
    }(),
    "every kind of problem has its name");

} // namespace quillon::messages
