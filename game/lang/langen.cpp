// English texts; the table every other language follows id for id.
#include "game/lang/lang_local.h"

namespace {

qx_lang_table QX_LANGEN_DATA{};  // null until the fill

const char CREDITS[] =
    "Idea:\nBrakka\n\n"
    "Code:\nBrakka\nIlse Marrow\n\n"
    "Music:\nTomas Veld\n\n"
    "Other contributors:\n"
    "Ada Quill (graphics)\n"
    "Jon Rask (game server)\n"
    "Claire Vaudois (French translation)\n"
    "Heike Brandt (German translation)\n"
    "Mads Lindholm (Danish translation)\n"
    "Piotr Zawada (Polish translation)\n"
    "and all the players who reported bugs\n\n"
    "More informations on " QX_LANG_HOME_PAGE;

// The notice of rights: the rights page shows it, the licence quotes it in its appendix.
#define NOTICE \
  "This program is free software; you can redistribute it and/or modify it under the terms " \
  "of the GNU General Public License as published by the Free Software Foundation; either " \
  "version 2 of the License, or (at your option) any later version.\n" \
  "\n" \
  "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; " \
  "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. " \
  "See the GNU General Public License for more details.\n" \
  "\n" \
  "You should have received a copy of the GNU General Public License along with this " \
  "program; if not, write to the Free Software Foundation, Inc., 51 Franklin Street, Fifth " \
  "Floor, Boston, MA 02110-1301 USA.\n"

const char RIGHTS[] =
    "Ondrel - a multiplayer war game\n"
    QX_LANG_COPYRIGHT "\n"
    "\n"
    NOTICE
    "\n"
    "More informations on " QX_LANG_HOME_PAGE;

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel by Brakka\n\n"
    "v" QX_VERSION " \n\n"
    "compiled on " __DATE__ " at " __TIME__ "\n\n"
    "More informations on " QX_LANG_HOME_PAGE;

const char *const MARKER = "??? en";

}  // namespace

// Also carried by the Polish table.
const char QX_LANGEN_LICENSE[] =
    "GNU GENERAL PUBLIC LICENSE\n"
    "Version 2, June 1991\n"
    "\n"
    "Copyright (C) 1989, 1991 Free Software Foundation, Inc.,\n"
    "51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA\n"
    "Everyone is permitted to copy and distribute verbatim copies\n"
    "of this license document, but changing it is not allowed.\n"
    "\n"
    "Preamble\n"
    "\n"
    "The licenses for most software are designed to take away your freedom to share and change "
    "it. By contrast, the GNU General Public License is intended to guarantee your freedom to "
    "share and change free software--to make sure the software is free for all its users. This "
    "General Public License applies to most of the Free Software Foundation's software and to "
    "any other program whose authors commit to using it. (Some other Free Software Foundation "
    "software is covered by the GNU Lesser General Public License instead.) You can apply it "
    "to your programs, too.\n"
    "\n"
    "When we speak of free software, we are referring to freedom, not price. Our General "
    "Public Licenses are designed to make sure that you have the freedom to distribute copies "
    "of free software (and charge for this service if you wish), that you receive source code "
    "or can get it if you want it, that you can change the software or use pieces of it in new "
    "free programs; and that you know you can do these things.\n"
    "\n"
    "To protect your rights, we need to make restrictions that forbid anyone to deny you these "
    "rights or to ask you to surrender the rights. These restrictions translate to certain "
    "responsibilities for you if you distribute copies of the software, or if you modify it.\n"
    "\n"
    "For example, if you distribute copies of such a program, whether gratis or for a fee, you "
    "must give the recipients all the rights that you have. You must make sure that they, too, "
    "receive or can get the source code. And you must show them these terms so they know their "
    "rights.\n"
    "\n"
    "We protect your rights with two steps: (1) copyright the software, and (2) offer you this "
    "license which gives you legal permission to copy, distribute and/or modify the software.\n"
    "\n"
    "Also, for each author's protection and ours, we want to make certain that everyone "
    "understands that there is no warranty for this free software. If the software is modified "
    "by someone else and passed on, we want its recipients to know that what they have is not "
    "the original, so that any problems introduced by others will not reflect on the original "
    "authors' reputations.\n"
    "\n"
    "Finally, any free program is threatened constantly by software patents. We wish to avoid "
    "the danger that redistributors of a free program will individually obtain patent "
    "licenses, in effect making the program proprietary. To prevent this, we have made it "
    "clear that any patent must be licensed for everyone's free use or not licensed at all.\n"
    "\n"
    "The precise terms and conditions for copying, distribution and modification follow.\n"
    "\n"
    "GNU GENERAL PUBLIC LICENSE\n"
    "TERMS AND CONDITIONS FOR COPYING, DISTRIBUTION AND MODIFICATION\n"
    "\n"
    "0. This License applies to any program or other work which contains a notice placed by "
    "the copyright holder saying it may be distributed under the terms of this General Public "
    "License. The \"Program\", below, refers to any such program or work, and a \"work based "
    "on the Program\" means either the Program or any derivative work under copyright law: "
    "that is to say, a work containing the Program or a portion of it, either verbatim or with "
    "modifications and/or translated into another language. (Hereinafter, translation is "
    "included without limitation in the term \"modification\".) Each licensee is addressed as "
    "\"you\".\n"
    "\n"
    "Activities other than copying, distribution and modification are not covered by this "
    "License; they are outside its scope. The act of running the Program is not restricted, "
    "and the output from the Program is covered only if its contents constitute a work based "
    "on the Program (independent of having been made by running the Program). Whether that is "
    "true depends on what the Program does.\n"
    "\n"
    "1. You may copy and distribute verbatim copies of the Program's source code as you "
    "receive it, in any medium, provided that you conspicuously and appropriately publish on "
    "each copy an appropriate copyright notice and disclaimer of warranty; keep intact all the "
    "notices that refer to this License and to the absence of any warranty; and give any other "
    "recipients of the Program a copy of this License along with the Program.\n"
    "\n"
    "You may charge a fee for the physical act of transferring a copy, and you may at your "
    "option offer warranty protection in exchange for a fee.\n"
    "\n"
    "2. You may modify your copy or copies of the Program or any portion of it, thus forming a "
    "work based on the Program, and copy and distribute such modifications or work under the "
    "terms of Section 1 above, provided that you also meet all of these conditions:\n"
    "\n"
    "a) You must cause the modified files to carry prominent notices stating that you changed "
    "the files and the date of any change.\n"
    "\n"
    "b) You must cause any work that you distribute or publish, that in whole or in part "
    "contains or is derived from the Program or any part thereof, to be licensed as a whole at "
    "no charge to all third parties under the terms of this License.\n"
    "\n"
    "c) If the modified program normally reads commands interactively when run, you must cause "
    "it, when started running for such interactive use in the most ordinary way, to print or "
    "display an announcement including an appropriate copyright notice and a notice that there "
    "is no warranty (or else, saying that you provide a warranty) and that users may "
    "redistribute the program under these conditions, and telling the user how to view a copy "
    "of this License. (Exception: if the Program itself is interactive but does not normally "
    "print such an announcement, your work based on the Program is not required to print an "
    "announcement.)\n"
    "\n"
    "These requirements apply to the modified work as a whole. If identifiable sections of "
    "that work are not derived from the Program, and can be reasonably considered independent "
    "and separate works in themselves, then this License, and its terms, do not apply to those "
    "sections when you distribute them as separate works. But when you distribute the same "
    "sections as part of a whole which is a work based on the Program, the distribution of the "
    "whole must be on the terms of this License, whose permissions for other licensees extend "
    "to the entire whole, and thus to each and every part regardless of who wrote it.\n"
    "\n"
    "Thus, it is not the intent of this section to claim rights or contest your rights to work "
    "written entirely by you; rather, the intent is to exercise the right to control the "
    "distribution of derivative or collective works based on the Program.\n"
    "\n"
    "In addition, mere aggregation of another work not based on the Program with the Program "
    "(or with a work based on the Program) on a volume of a storage or distribution medium "
    "does not bring the other work under the scope of this License.\n"
    "\n"
    "3. You may copy and distribute the Program (or a work based on it, under Section 2) in "
    "object code or executable form under the terms of Sections 1 and 2 above provided that "
    "you also do one of the following:\n"
    "\n"
    "a) Accompany it with the complete corresponding machine-readable source code, which must "
    "be distributed under the terms of Sections 1 and 2 above on a medium customarily used for "
    "software interchange; or,\n"
    "\n"
    "b) Accompany it with a written offer, valid for at least three years, to give any third "
    "party, for a charge no more than your cost of physically performing source distribution, "
    "a complete machine-readable copy of the corresponding source code, to be distributed "
    "under the terms of Sections 1 and 2 above on a medium customarily used for software "
    "interchange; or,\n"
    "\n"
    "c) Accompany it with the information you received as to the offer to distribute "
    "corresponding source code. (This alternative is allowed only for noncommercial "
    "distribution and only if you received the program in object code or executable form with "
    "such an offer, in accord with Subsection b above.)\n"
    "\n"
    "The source code for a work means the preferred form of the work for making modifications "
    "to it. For an executable work, complete source code means all the source code for all "
    "modules it contains, plus any associated interface definition files, plus the scripts "
    "used to control compilation and installation of the executable. However, as a special "
    "exception, the source code distributed need not include anything that is normally "
    "distributed (in either source or binary form) with the major components (compiler, "
    "kernel, and so on) of the operating system on which the executable runs, unless that "
    "component itself accompanies the executable.\n"
    "\n"
    "If distribution of executable or object code is made by offering access to copy from a "
    "designated place, then offering equivalent access to copy the source code from the same "
    "place counts as distribution of the source code, even though third parties are not "
    "compelled to copy the source along with the object code.\n"
    "\n"
    "4. You may not copy, modify, sublicense, or distribute the Program except as expressly "
    "provided under this License. Any attempt otherwise to copy, modify, sublicense or "
    "distribute the Program is void, and will automatically terminate your rights under this "
    "License. However, parties who have received copies, or rights, from you under this "
    "License will not have their licenses terminated so long as such parties remain in full "
    "compliance.\n"
    "\n"
    "5. You are not required to accept this License, since you have not signed it. However, "
    "nothing else grants you permission to modify or distribute the Program or its derivative "
    "works. These actions are prohibited by law if you do not accept this License. Therefore, "
    "by modifying or distributing the Program (or any work based on the Program), you indicate "
    "your acceptance of this License to do so, and all its terms and conditions for copying, "
    "distributing or modifying the Program or works based on it.\n"
    "\n"
    "6. Each time you redistribute the Program (or any work based on the Program), the "
    "recipient automatically receives a license from the original licensor to copy, distribute "
    "or modify the Program subject to these terms and conditions. You may not impose any "
    "further restrictions on the recipients' exercise of the rights granted herein. You are "
    "not responsible for enforcing compliance by third parties to this License.\n"
    "\n"
    "7. If, as a consequence of a court judgment or allegation of patent infringement or for "
    "any other reason (not limited to patent issues), conditions are imposed on you (whether "
    "by court order, agreement or otherwise) that contradict the conditions of this License, "
    "they do not excuse you from the conditions of this License. If you cannot distribute so "
    "as to satisfy simultaneously your obligations under this License and any other pertinent "
    "obligations, then as a consequence you may not distribute the Program at all. For "
    "example, if a patent license would not permit royalty-free redistribution of the Program "
    "by all those who receive copies directly or indirectly through you, then the only way you "
    "could satisfy both it and this License would be to refrain entirely from distribution of "
    "the Program.\n"
    "\n"
    "If any portion of this section is held invalid or unenforceable under any particular "
    "circumstance, the balance of the section is intended to apply and the section as a whole "
    "is intended to apply in other circumstances.\n"
    "\n"
    "It is not the purpose of this section to induce you to infringe any patents or other "
    "property right claims or to contest validity of any such claims; this section has the "
    "sole purpose of protecting the integrity of the free software distribution system, which "
    "is implemented by public license practices. Many people have made generous contributions "
    "to the wide range of software distributed through that system in reliance on consistent "
    "application of that system; it is up to the author/donor to decide if he or she is "
    "willing to distribute software through any other system and a licensee cannot impose that "
    "choice.\n"
    "\n"
    "This section is intended to make thoroughly clear what is believed to be a consequence of "
    "the rest of this License.\n"
    "\n"
    "8. If the distribution and/or use of the Program is restricted in certain countries "
    "either by patents or by copyrighted interfaces, the original copyright holder who places "
    "the Program under this License may add an explicit geographical distribution limitation "
    "excluding those countries, so that distribution is permitted only in or among countries "
    "not thus excluded. In such case, this License incorporates the limitation as if written "
    "in the body of this License.\n"
    "\n"
    "9. The Free Software Foundation may publish revised and/or new versions of the General "
    "Public License from time to time. Such new versions will be similar in spirit to the "
    "present version, but may differ in detail to address new problems or concerns.\n"
    "\n"
    "Each version is given a distinguishing version number. If the Program specifies a version "
    "number of this License which applies to it and \"any later version\", you have the option "
    "of following the terms and conditions either of that version or of any later version "
    "published by the Free Software Foundation. If the Program does not specify a version "
    "number of this License, you may choose any version ever published by the Free Software "
    "Foundation.\n"
    "\n"
    "10. If you wish to incorporate parts of the Program into other free programs whose "
    "distribution conditions are different, write to the author to ask for permission. For "
    "software which is copyrighted by the Free Software Foundation, write to the Free Software "
    "Foundation; we sometimes make exceptions for this. Our decision will be guided by the two "
    "goals of preserving the free status of all derivatives of our free software and of "
    "promoting the sharing and reuse of software generally.\n"
    "\n"
    "NO WARRANTY\n"
    "\n"
    "11. BECAUSE THE PROGRAM IS LICENSED FREE OF CHARGE, THERE IS NO WARRANTY FOR THE PROGRAM, "
    "TO THE EXTENT PERMITTED BY APPLICABLE LAW. EXCEPT WHEN OTHERWISE STATED IN WRITING THE "
    "COPYRIGHT HOLDERS AND/OR OTHER PARTIES PROVIDE THE PROGRAM \"AS IS\" WITHOUT WARRANTY OF "
    "ANY KIND, EITHER EXPRESSED OR IMPLIED, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED "
    "WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. THE ENTIRE RISK AS TO "
    "THE QUALITY AND PERFORMANCE OF THE PROGRAM IS WITH YOU. SHOULD THE PROGRAM PROVE "
    "DEFECTIVE, YOU ASSUME THE COST OF ALL NECESSARY SERVICING, REPAIR OR CORRECTION.\n"
    "\n"
    "12. IN NO EVENT UNLESS REQUIRED BY APPLICABLE LAW OR AGREED TO IN WRITING WILL ANY "
    "COPYRIGHT HOLDER, OR ANY OTHER PARTY WHO MAY MODIFY AND/OR REDISTRIBUTE THE PROGRAM AS "
    "PERMITTED ABOVE, BE LIABLE TO YOU FOR DAMAGES, INCLUDING ANY GENERAL, SPECIAL, INCIDENTAL "
    "OR CONSEQUENTIAL DAMAGES ARISING OUT OF THE USE OR INABILITY TO USE THE PROGRAM "
    "(INCLUDING BUT NOT LIMITED TO LOSS OF DATA OR DATA BEING RENDERED INACCURATE OR LOSSES "
    "SUSTAINED BY YOU OR THIRD PARTIES OR A FAILURE OF THE PROGRAM TO OPERATE WITH ANY OTHER "
    "PROGRAMS), EVEN IF SUCH HOLDER OR OTHER PARTY HAS BEEN ADVISED OF THE POSSIBILITY OF SUCH "
    "DAMAGES.\n"
    "\n"
    "END OF TERMS AND CONDITIONS\n"
    "\n"
    "How to Apply These Terms to Your New Programs\n"
    "\n"
    "If you develop a new program, and you want it to be of the greatest possible use to the "
    "public, the best way to achieve this is to make it free software which everyone can "
    "redistribute and change under these terms.\n"
    "\n"
    "To do so, attach the following notices to the program. It is safest to attach them to the "
    "start of each source file to most effectively convey the exclusion of warranty; and each "
    "file should have at least the \"copyright\" line and a pointer to where the full notice "
    "is found.\n"
    "\n"
    "<one line to give the program's name and a brief idea of what it does.>\n"
    "Copyright (C) <year> <name of author>\n"
    "\n"
    NOTICE
    "\n"
    "Also add information on how to contact you by electronic and paper mail.\n"
    "\n"
    "If the program is interactive, make it output a short notice like this when it starts in "
    "an interactive mode:\n"
    "\n"
    "Gnomovision version 69, Copyright (C) year name of author\n"
    "Gnomovision comes with ABSOLUTELY NO WARRANTY; for details type `show w'.\n"
    "This is free software, and you are welcome to redistribute it\n"
    "under certain conditions; type `show c' for details.\n"
    "\n"
    "The hypothetical commands `show w' and `show c' should show the appropriate parts of the "
    "General Public License. Of course, the commands you use may be called something other "
    "than `show w' and `show c'; they could even be mouse-clicks or menu items--whatever suits "
    "your program.\n"
    "\n"
    "You should also get your employer (if you work as a programmer) or your school, if any, "
    "to sign a \"copyright disclaimer\" for the program, if necessary. Here is a sample; alter "
    "the names:\n"
    "\n"
    "Yoyodyne, Inc., hereby disclaims all copyright interest in the program `Gnomovision' "
    "(which makes passes at compilers) written by James Hacker.\n"
    "\n"
    "<signature of Ty Coon>, 1 April 1989\n"
    "Ty Coon, President of Vice\n"
    "\n"
    "This General Public License does not permit incorporating your program into proprietary "
    "programs. If your program is a subroutine library, you may consider it more useful to "
    "permit linking proprietary applications with the library. If this is what you want to do, "
    "use the GNU Lesser General Public License instead of this License.";

// Also carried by the Danish and Polish tables.
const char QX_LANGEN_SUCCESSOR_NOTICE[] =
    "This version of Ondrel is obsolete. Please consider upgrading to Tessaline, the new game "
    "by Brakka, available at:\n"
    QX_LANG_SUCCESSOR_PAGE "\n\n"
    "This version stays available and may be played freely, but only major security holes "
    "will be fixed, and no major changes are to be expected.";

namespace {

constexpr qx_lang_fill TEXTS = [] {
  qx_lang_fill t;
  t[QX_TEXT_LANGUAGE_NAME] = "English";
  t[QX_TEXT_WINDOW_TITLE] = "Ondrel " QX_VERSION;
  t[QX_TEXT_ABOUT_CREDITS_PAGE] = CREDITS;
  t[QX_TEXT_ABOUT_RIGHTS_PAGE] = RIGHTS;
  t[QX_TEXT_ABOUT_LICENSE_PAGE] = QX_LANGEN_LICENSE;
  t[QX_TEXT_ABOUT_VERSION_PAGE] = VERSION;
  t[QX_TEXT_MAIN_PLAY] = "Play";
  t[QX_TEXT_MAIN_NET_GAME] = "Net game";
  t[QX_TEXT_MAIN_MAP] = "Map";
  t[QX_TEXT_MAIN_TEAMS] = "Teams";
  t[QX_TEXT_MAIN_OPTIONS] = "Options";
  t[QX_TEXT_MAIN_ABOUT] = "About";
  t[QX_TEXT_UNUSED_EXIT_1] = "Exit";
  t[QX_TEXT_QUIT_EXIT_TO_DOS] = "Exit to DOS";
  t[QX_TEXT_UNUSED_EXIT_2] = "Exit";
  t[QX_TEXT_UNUSED_EXIT_3] = "Exit";
  t[QX_TEXT_QUIT_BACK_TO_QX] = "Back to QX";
  t[QX_TEXT_QUICK_QUIT] = "Quit";
  t[QX_TEXT_QUICK_BACK] = "Back";
  t[QX_TEXT_QUICK_PLAY] = "Play";
  t[QX_TEXT_QUICK_MAIN] = "Main";
  t[QX_TEXT_PLAY_GET_READY] = "Get ready!";
  t[QX_TEXT_NETGAME_START] = "Start game";
  t[QX_TEXT_NETGAME_SERVER_ADDRESS] = "Server addr";
  t[QX_TEXT_NETGAME_SERVER_PORT] = "Server port";
  t[QX_TEXT_NETGAME_SEARCH_INTERNET] = "Search for internet games";
  t[QX_TEXT_NETGAME_PASSWORD] = "Password (*)";
  t[QX_TEXT_NETGAME_PASSWORD_WARNING] =
      "(*) WARNING! Choose a weak password, such as \"hello\": it is stored on the hard "
      "drive and sent to the server as plain text.";
  t[QX_TEXT_LANGUAGE_AUTOMATIC] = "Automatic";
  t[QX_TEXT_TEAM_OFF] = "Off";
  t[QX_TEXT_TEAM_HUMAN] = "Human";
  t[QX_TEXT_TEAM_CPU] = "Cpu";
  t[QX_TEXT_OPTIONS_GRAPHICS] = "Graphics";
  t[QX_TEXT_OPTIONS_SOUND] = "Sound";
  t[QX_TEXT_OPTIONS_RULES] = "Rules";
  t[QX_TEXT_OPTIONS_SPEEDS] = "Speeds";
  t[QX_TEXT_OPTIONS_CONTROLS] = "Controls";
  t[QX_TEXT_OPTIONS_LANGUAGE] = "Language";
  t[QX_TEXT_OPTIONS_DEFAULTS] = "Defaults";
  t[QX_TEXT_GRAPHICS_GAME] = "Game";
  t[QX_TEXT_GRAPHICS_MENU] = "Menu";
  t[QX_TEXT_GRAPHICS_ON] = "On";
  t[QX_TEXT_GRAPHICS_OFF] = "Off";
  t[QX_TEXT_GRAPHICS_FULLSCREEN] = "Fullscreen";
  t[QX_TEXT_GRAPHICS_WINDOWED] = "Windowed";
  t[QX_TEXT_GRAPHICS_ADVANCED] = "Advanced";
  t[QX_TEXT_GRAPHICS_VIDEO_MODE] = "Video mode";
  t[QX_TEXT_GRAPHICS_BRIGHTNESS] = "Brightness";
  t[QX_TEXT_GRAPHICS_VIEWPORT_SIZE] = "Viewport size";
  t[QX_TEXT_GRAPHICS_PAGE_FLIPPING] = "Page flipping";
  t[QX_TEXT_GRAPHICS_WAVES] = "Waves (F4)";
  t[QX_TEXT_SOUND_FX] = "Sound fx";
  t[QX_TEXT_SOUND_CLICK] = "Click";
  t[QX_TEXT_SOUND_GAME_WATER] = "Game water";
  t[QX_TEXT_SOUND_MENU_WATER] = "Menu water";
  t[QX_TEXT_SOUND_MUSIC] = "Music";
  t[QX_TEXT_RULES_TIME] = "Time";
  t[QX_TEXT_RULES_ADVANCED] = "Advanced";
  t[QX_TEXT_RULES_ARMY_SIZE] = "Army size";
  t[QX_TEXT_RULES_CURSOR] = "Cursor";
  t[QX_TEXT_RULES_DEFAULTS] = "Defaults";
  t[QX_TEXT_RULES_MIN] = "Min ";
  t[QX_TEXT_ADVANCED_ATTACK] = "Attack";
  t[QX_TEXT_ADVANCED_DEFENSE] = "Defense";
  t[QX_TEXT_ADVANCED_BASE_HEALTH] = "Base health";
  t[QX_TEXT_ADVANCED_WINNER_HELP] = "Winner help";
  t[QX_TEXT_ADVANCED_CPU_STRENGTH] = "CPU strength";
  t[QX_TEXT_ADVANCED_CPU_VS_HUMAN] = "CPU vs human";
  t[QX_TEXT_ADVANCED_ALWAYS] = "Always";
  t[QX_TEXT_ADVANCED_RANDOM] = "Random";
  t[QX_TEXT_ADVANCED_NEVER] = "Never";
  t[QX_TEXT_ADVANCED_ALGORITHM] = "Algorithm";
  t[QX_TEXT_ADVANCED_ASSEMBLY] = "Assembly";
  t[QX_TEXT_ADVANCED_PORTABLE] = "Portable C++";
  t[QX_TEXT_ADVANCED_NET_BOTS] = "Allow net bots";
  t[QX_TEXT_ADVANCED_YES] = "Yes";
  t[QX_TEXT_ADVANCED_NO] = "No";
  t[QX_TEXT_SPEEDS_FRAMES_PER_SEC] = "frames/s";
  t[QX_TEXT_SPEEDS_NO_FPS_LIMIT] = "No fps limit";
  t[QX_TEXT_SPEEDS_ROUNDS_PER_SEC] = "rounds/s";
  t[QX_TEXT_SPEEDS_NO_RPS_LIMIT] = "No rps limit";
  t[QX_TEXT_CONTROLS_JOYSTICK] = "Joystick";
  t[QX_TEXT_CONTROLS_JOYSTICK_OFF] = "Off";
  t[QX_TEXT_CONTROLS_TWO_JOYSTICKS] = "2 joysticks";
  t[QX_TEXT_CONTROLS_FOUR_BUTTONS] = "4 buttons";
  t[QX_TEXT_CONTROLS_STANDARD] = "Standard";
  t[QX_TEXT_CONTROLS_MOUSE_SENSIBILITY] = "In-game mouse sensibility";
  t[QX_TEXT_ABOUT_CREDITS] = "Credits";
  t[QX_TEXT_ABOUT_RIGHTS] = "Copyright";
  t[QX_TEXT_ABOUT_LICENSE] = "License";
  t[QX_TEXT_ABOUT_VERSION] = "Version";
  t[QX_TEXT_INTERNET_REFRESH] = "Refresh";
  t[QX_TEXT_INTERNET_JOIN_NOW] = "Join now";
  t[QX_TEXT_INTERNET_PORT] = "Port";
  t[QX_TEXT_INTERNET_PASSWORD] = "Password";
  t[QX_TEXT_INTERNET_YES] = "yes";
  t[QX_TEXT_INTERNET_NO] = "no";
  t[QX_TEXT_INTERNET_UPTIME] = "Uptime";
  t[QX_TEXT_INTERNET_DAYS] = "days";
  t[QX_TEXT_INTERNET_DAY] = "day";
  t[QX_TEXT_INTERNET_HOURS] = "h";
  t[QX_TEXT_INTERNET_MINUTES] = "min";
  t[QX_TEXT_INTERNET_SECONDS] = "sec";
  t[QX_TEXT_INTERNET_UNREACHABLE] = "Unreachable";
  t[QX_TEXT_INTERNET_PING] = "Ping";
  t[QX_TEXT_INTERNET_MS] = "ms";
  t[QX_TEXT_WAVE_AMPLI] = "Ampli";
  t[QX_TEXT_WAVE_NUMBER] = "Number";
  t[QX_TEXT_WAVE_SPEED] = "Speed";
  t[QX_TEXT_WAVE_WX] = "WX";
  t[QX_TEXT_WAVE_HY] = "HY";
  t[QX_TEXT_WAVE_WY] = "WY";
  t[QX_TEXT_WAVE_HX] = "HX";
  t[QX_TEXT_LOBBY_START_NOW] = "Start now";
  t[QX_TEXT_LOBBY_WAITING] = "Waiting...";
  t[QX_TEXT_LOBBY_WAITING_FOR] = "Waiting for ";
  t[QX_TEXT_LOBBY_TEAMS] = " team(s)";
  t[QX_TEXT_LOBBY_SEND_MESSAGE] = "Send message";
  t[QX_TEXT_NET_CONNECT] = "Connect";
  t[QX_TEXT_NET_PING] = "Ping";
  t[QX_TEXT_NET_CHECK_PROGRAM] = "Check program";
  t[QX_TEXT_NET_CHECK_VERSION] = "Check version";
  t[QX_TEXT_NET_PASSWORD] = "Password";
  t[QX_TEXT_NET_FREE_TEAMS] = "Free teams?";
  t[QX_TEXT_NET_RESERVE_TEAMS] = "Reserve teams";
  t[QX_TEXT_NET_SEND_CONFIG] = "Send config";
  t[QX_TEXT_NET_SEND_MAP] = "Send map";
  t[QX_TEXT_NET_WAITING] = "Waiting...";
  t[QX_TEXT_NET_WHO_PLAYS] = "Who plays?";
  t[QX_TEXT_NET_RECEIVE_CONFIG] = "Receive config";
  t[QX_TEXT_NET_RECEIVE_MAP] = "Receive map";
  t[QX_TEXT_MAP_DEFAULT_TEXTURE] = "Use default texture";
  t[QX_TEXT_MAP_ON] = "On";
  t[QX_TEXT_MAP_OFF] = "Off";
  t[QX_TEXT_MAP_RANDOM] = "Random map";
  t[QX_TEXT_DEBUG_FRAMES_PER_SEC] = "frames/s ";
  t[QX_TEXT_DEBUG_ROUNDS_PER_SEC] = "rounds/s ";
  t[QX_TEXT_DEBUG_CALC_SHARE] = "% calc ";
  t[QX_TEXT_DEBUG_DISPLAY_SHARE] = "% display ";
  t[QX_TEXT_DEBUG_SPREAD_GRAD_TIME] = "Spread grad time ";
  t[QX_TEXT_DEBUG_MOVE_ARMY_TIME] = "Move army time ";
  t[QX_TEXT_DEBUG_DISPLAY_TIME] = "Display time ";
  t[QX_TEXT_DEBUG_FLIP_TIME] = "Flip time ";
  t[QX_TEXT_DEBUG_OTHER_CALC_TIME] = "Other calc time ";
  t[QX_TEXT_DEBUG_GLOBAL_TIME] = "Global time ";
  t[QX_TEXT_DEBUG_STANDARD_DISPLAY] = "Standard display";
  t[QX_TEXT_DEBUG_GRADIENT_1] = "Gradient 1";
  t[QX_TEXT_DEBUG_GRADIENT_2] = "Gradient 2";
  t[QX_TEXT_DEBUG_GRADIENT_3] = "Gradient 3";
  t[QX_TEXT_DEBUG_GRADIENT_4] = "Gradient 4";
  t[QX_TEXT_DEBUG_GRADIENT_5] = "Gradient 5";
  t[QX_TEXT_DEBUG_GRADIENT_6] = "Gradient 6";
  t[QX_TEXT_DEBUG_MESH_SIZE] = "Mesh size";
  t[QX_TEXT_DEBUG_MESH_STRUCTURE] = "Mesh structure";
  t[QX_TEXT_DEBUG_PAUSE_OFF] = "Pause off";
  t[QX_TEXT_DEBUG_PAUSE_ON] = "Pause on";
  t[QX_TEXT_DEBUG_WAVES_OFF] = "Wave effects off";
  t[QX_TEXT_DEBUG_WAVES_ON] = "Wave effects on";
  t[QX_TEXT_DEBUG_CAPTURE_OFF] = "Video capture off";
  t[QX_TEXT_DEBUG_CAPTURE_ON] = "Video capture on";
  t[QX_TEXT_SCORE_WINNER] = "Winner";
  t[QX_TEXT_BATTLE_BACK_MEM_FAIL] = "Back mem fail";
  t[QX_TEXT_BATTLE_DISP_MEM_FAIL] = "Disp mem fail";
  t[QX_TEXT_BATTLE_MESH_MEM_FAIL] = "Mesh mem fail";
  t[QX_TEXT_BATTLE_AREA_MEM_FAIL] = "Area mem fail";
  t[QX_TEXT_BATTLE_ARMY_MEM_FAIL] = "Army mem fail";
  t[QX_TEXT_ERROR_NOT_ENOUGH_TEAMS] = "Not enough teams.\nYou must select at least 2 teams from the \"Teams\" menu.";
  t[QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA] = "Not enough memory to expand level.\n"
      "Choose a smaller level or look at the documentation and try command line options "
      "such as \"-mem n\".";
  t[QX_TEXT_ERROR_GRAPHICS_INIT_FAILED] = "Unable to start graphic mode";
  t[QX_TEXT_ERROR_NO_NETWORK_SUPPORT] = "No network support for this platform.\nOnly Windows and UNIX have it.";
  t[QX_TEXT_ERROR_UNABLE_TO_CONNECT] = "Unable to connect to the server.\n"
      "Maybe it's not correctly set up, or you are behind a firewall which forbids the "
      "connection.";
  t[QX_TEXT_ERROR_NOT_A_ONDREL_SERVER] =
      "Unable to communicate with the server.\nIt doesn't seem to be a Ondrel server.";
  t[QX_TEXT_ERROR_WRONG_VERSION] = "Wrong client/server versions.\n"
      "Server and client must have the same version (this client's version is \"" QX_VERSION "\").";
  t[QX_TEXT_ERROR_NETWORK_PROBLEM] = "A network error has occured.\n"
      "This often happens when the connection with the server is too slow or simply lost.";
  t[QX_TEXT_ERROR_CANT_SEND_MAP] = "Unable to send the map to the server.";
  t[QX_TEXT_ERROR_CANT_RECEIVE_MAP] = "Unable to receive the map from the server.";
  t[QX_TEXT_ERROR_SERVER_FULL] = "This server is full and doesn't accept new teams for now.";
  t[QX_TEXT_ERROR_BAD_PASSWORD] = "Incorrect password.";
  t[QX_TEXT_ERROR_BAD_CONFIG_RANGE] =
      "One of the config parameters is out of range. Either there's a bug in the game, or "
      "someone is cheating and/or trying to hack something.";
  t[QX_TEXT_UNUSED_INIT_FAILED] = "Init failed.";
  t[QX_TEXT_UNUSED_NO_BITMAP_MEMORY] = "Not enough memory for bitmaps.";
  t[QX_TEXT_UNUSED_NO_MEMORY] = "Not enough memory.";
  t[QX_TEXT_UNUSED_DATAFILE_FAILED] = "Unable to load datafile. Are you sure Ondrel is correctly installed?";
  t[QX_TEXT_UNUSED_CUSTOM_DATA_FAILED] = "Unable to load custom data.";
  t[QX_TEXT_UNUSED_GRAPHICS_FAILED] = "Unable to initialize graphics.";
  t[QX_TEXT_SUCCESSOR_NOTICE] = QX_LANGEN_SUCCESSOR_NOTICE;
  t[QX_TEXT_SUCCESSOR_OK] = "OK";
  t[QX_TEXT_ERROR_NO_RANDOM_MAP] =
      "Unable to make a random map.\nThe map generator could not be run, or none of the maps it drew can be played.";
  return t;
}();
static_assert(TEXTS.each_text_once(), "every English text is set once");

}  // namespace

void qx_langen_init() { QX_LANGEN_DATA = TEXTS.table(); }

const char *qx_langen_string(int id) { return qx_lang_lookup(QX_LANGEN_DATA.data(), id, MARKER); }
