<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>JournalAtStart</name>
    <message>
        <source>Journal Folder</source>
        <translation>Папка журнала</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Choose Another Folder…</source>
        <translation>&amp;Выбрать другую папку…</translation>
    </message>
    <message>
        <source>Use the &amp;Program Folder for This Run</source>
        <translation>Использовать &amp;папку программы в этот раз</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыйти</translation>
    </message>
</context>
<context>
    <name>kestrava::AboutPage</name>
    <message>
        <source>Click to Visit WebSite</source>
        <translation>Нажмите, чтобы открыть сайт</translation>
    </message>
    <message>
        <source>Link to the program&apos;s web site</source>
        <translation>Ссылка на сайт программы</translation>
    </message>
    <message>
        <source>Language: English_US</source>
        <translation>Язык: Русский</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Компоненты:</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>Updates and News</source>
        <translation>Обновления и новости</translation>
    </message>
    <message>
        <source>Check For Updates Now!</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Download the Newest Version</source>
        <translation>Скачать новую версию</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Installed Version:</source>
        <translation>Установленная версия:</translation>
    </message>
    <message>
        <source>Newest Version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>Date and Time of the last Check: </source>
        <translation>Дата и время последней проверки:</translation>
    </message>
</context>
<context>
    <name>kestrava::AppState</name>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение расклада</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Layout of %1: %2 cards</source>
        <translation>Схема расклада %1: карт %2</translation>
    </message>
    <message>
        <source>Card Table: %1</source>
        <translation>Расклад: %1</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>прямая</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнутая</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>No web browser could be opened for the address
%1

Open it in a browser of your choice. (The package xdg-utils lets the program find the desktop&apos;s browser.)</source>
        <translation>Не удалось открыть веб-браузер для адреса
%1

Откройте его в браузере по своему выбору. (Пакет xdg-utils позволяет программе найти браузер рабочего стола.)</translation>
    </message>
</context>
<context>
    <name>kestrava::AppearancePage</name>
    <message>
        <source>Reading Report</source>
        <translation>Отчёт о раскладе</translation>
    </message>
    <message>
        <source>Add Date and Time to Spread</source>
        <translation>Добавить дату и время</translation>
    </message>
    <message>
        <source>Add Name to Spread</source>
        <translation>Добавить имя</translation>
    </message>
    <message>
        <source>Add Question to Spread</source>
        <translation>Добавить вопрос</translation>
    </message>
    <message>
        <source>Show Frames around Cards</source>
        <translation>Отображать фреймы вокруг карт</translation>
    </message>
    <message>
        <source>Show Reading (Texts)</source>
        <translation>Читать расклад</translation>
    </message>
    <message>
        <source>Show Card Titles under cards</source>
        <translation>Отображать названия карт в раскладе под картами</translation>
    </message>
    <message>
        <source>Show Card Positions Numbers above cards</source>
        <translation>Отображать номера позиций карт в раскладе над картами</translation>
    </message>
    <message>
        <source>Show Meanings</source>
        <translation>Отображать список значений карт под раскладом</translation>
    </message>
    <message>
        <source>Card Table Settings</source>
        <translation>Настройки расклада</translation>
    </message>
    <message>
        <source>Add information about the Spread to the top of Screenshot</source>
        <translation>Добавить сведения о раскладе вверху снимка</translation>
    </message>
    <message>
        <source>Add Tiny Frame (border) around Screenshot</source>
        <translation>Тонкая рамка вокруг снимка</translation>
    </message>
    <message>
        <source>Add Card Numbers above the cards</source>
        <translation>Номера карт над картами</translation>
    </message>
    <message>
        <source>Add Card Titles under the cards</source>
        <translation>Названия карт под картами</translation>
    </message>
    <message>
        <source>Orientation of the Cards</source>
        <translation>Положение карт</translation>
    </message>
    <message>
        <source>Blank Card Text:</source>
        <translation>Пустая карта</translation>
    </message>
    <message>
        <source>Enable Blank Card Text</source>
        <translation>Включить текст пустой карты</translation>
    </message>
    <message>
        <source>Normal Card Text:</source>
        <translation>Прямая карта</translation>
    </message>
    <message>
        <source>Enable Normal Card Text</source>
        <translation>Включить текст прямой карты</translation>
    </message>
    <message>
        <source>Reversed Card Text:</source>
        <translation>Перевёрнутая карта</translation>
    </message>
    <message>
        <source>Enable Reversed Card Text</source>
        <translation>Включить текст перевёрнутой карты</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>kestrava::CardDescriptionsEditorPage</name>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Normal Position of the Card</source>
        <translation>Прямая карта</translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Перевёрнутая карта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Note: to use these card&apos;s descriptions - You should select &quot;Custom Card Descriptions&quot; option in the Program Options Page.</source>
        <translation>* - чтобы значения карт сохранённые вами отображались в раскладах, выберите соответствующую опцию на странице настроек</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Карта %1: %2</translation>
    </message>
    <message>
        <source>No card</source>
        <translation>Нет карты</translation>
    </message>
    <message>
        <source>Card %1: %2, reversed</source>
        <translation>Карта %1: %2, перевёрнутая</translation>
    </message>
    <message>
        <source>The card&apos;s descriptions are saved.</source>
        <translation>Описания карты сохранены.</translation>
    </message>
</context>
<context>
    <name>kestrava::CardTablePage</name>
    <message>
        <source>Name:</source>
        <translation>Название расклада:</translation>
    </message>
    <message>
        <source>Save SRML</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save RTF</source>
        <translation>Сохр. RTF</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>Сохр. HTML</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>New Reading</source>
        <translation>Новый расклад</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Card Table</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>The Report (SRML Preview)</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export HTML Preview</source>
        <translation>Просмотр HTML</translation>
    </message>
    <message>
        <source>Export RTF Preview</source>
        <translation>Просмотр RTF</translation>
    </message>
    <message>
        <source>Save RTF</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Сохранить RTF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Снимок расклада</translation>
    </message>
</context>
<context>
    <name>kestrava::CardTitlesEditorPage</name>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Ace (1)</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Use special divider</source>
        <translation>Добавить разделитель</translation>
    </message>
    <message>
        <source>Title of card 0, the empty card</source>
        <translation>Название карты 0, пустой карты</translation>
    </message>
    <message>
        <source>Title of card %1</source>
        <translation>Название карты %1</translation>
    </message>
    <message>
        <source>Name of the %1 suit</source>
        <translation>Название масти «%1»</translation>
    </message>
    <message>
        <source>Divider between rank and suit</source>
        <translation>Разделитель между достоинством и мастью</translation>
    </message>
    <message>
        <source>Word of rank %1</source>
        <translation>Название достоинства %1</translation>
    </message>
    <message>
        <source>Major Arcans (Trumps)</source>
        <translation>Старшие Арканы</translation>
    </message>
    <message>
        <source>Empty Card</source>
        <translation>Пустая карта</translation>
    </message>
    <message>
        <source>Minor Arcans</source>
        <translation>Младшие Арканы</translation>
    </message>
    <message>
        <source>Save New Settings</source>
        <translation>Сохранить текущие названия как ваши</translation>
    </message>
    <message>
        <source>Save Current Set as Custom</source>
        <translation>Сохранить названия</translation>
    </message>
    <message>
        <source>Default Card Titles</source>
        <translation>Стандартные названия</translation>
    </message>
    <message>
        <source>Custom Card Titles</source>
        <translation>Ваши названия</translation>
    </message>
</context>
<context>
    <name>kestrava::CardToolPage</name>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>Description sources</source>
        <translation>Источники значений карт</translation>
    </message>
    <message>
        <source>%1: card %2, %3</source>
        <translation>%1: карта %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::CardsOptionsPage</name>
    <message>
        <source>Card Types</source>
        <translation>Набор карт</translation>
    </message>
    <message>
        <source>Use only 22 Major Arcans (Trumps)</source>
        <translation>Использовать 22 Старших аркана</translation>
    </message>
    <message>
        <source>Use only 56 Minor Arcans</source>
        <translation>Использовать 56 Младших арканов</translation>
    </message>
    <message>
        <source>Use All 78 Cards</source>
        <translation>Использовать всю колоду (78 карт)</translation>
    </message>
    <message>
        <source>Use Additional Blank Card(s):</source>
        <translation>Добавить пустые карты:</translation>
    </message>
    <message>
        <source>Number of additional blank cards</source>
        <translation>Число дополнительных пустых карт</translation>
    </message>
    <message>
        <source>Use Reversed Cards</source>
        <translation>Использовать перевёрнутые карты</translation>
    </message>
    <message>
        <source>Repeat the Cards</source>
        <translation>Повторять карты</translation>
    </message>
    <message>
        <source>Card Descriptions Type:</source>
        <translation>Тип чтения значений карт:</translation>
    </message>
    <message>
        <source>* Check one or more at your choise</source>
        <translation>* Отметьте один или несколько</translation>
    </message>
</context>
<context>
    <name>kestrava::CardsPanel</name>
    <message>
        <source>Click a bar, or press Enter on a card, to list its readings.</source>
        <translation>Щёлкните столбец или нажмите Enter на карте: появятся её расклады.</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расклад:</translation>
    </message>
    <message>
        <source>Card frequencies chart</source>
        <translation>Диаграмма частоты карт</translation>
    </message>
    <message>
        <source>Most frequent cards</source>
        <translation>Частые карты</translation>
    </message>
    <message>
        <source>Every card: times fallen and reversed</source>
        <translation>Все карты: сколько раз выпали и перевёрнуты</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Выпала</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутые</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Прямые</translation>
    </message>
    <message>
        <source>Fair shuffle</source>
        <translation>Честное тасование</translation>
    </message>
    <message>
        <source>Majors</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Масть</translation>
    </message>
    <message>
        <source>%1, fell: %2</source>
        <translation>%1, выпала: %2</translation>
    </message>
    <message>
        <source>%1, reversed: %2</source>
        <translation>%1, перевёрнута: %2</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнута</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Position %1 meaning: </source>
        <translation>Позиция %1, значение: </translation>
    </message>
    <message>
        <source>Position %1 most frequent: </source>
        <translation>Позиция %1, чаще всего: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: fell %n time(s), %2 reversed</source>
        <translation>
            <numerusform>%1: выпала %n раз, перевёрнутой %2</numerusform>
            <numerusform>%1: выпала %n раза, перевёрнутой %2</numerusform>
            <numerusform>%1: выпала %n раз, перевёрнутой %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No saved readings to count.</source>
        <translation>Нет сохранённых раскладов.</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пустые</translation>
    </message>
</context>
<context>
    <name>kestrava::CommandLine</name>
    <message>
        <source>Usage: kestrava [--journal DIR] [FILE]
       kestrava --version | --help

Deals tarot spreads and keeps the readings in a journal. A reading file
(.srml) named as FILE waits on the Card Table; when the program runs
already, it is brought to the front instead.

Options:
  --journal DIR  the journal of this run (database/ and diary/) in DIR
  --version      prints the version and ends
  -h, --help     prints these options and ends

An installed program keeps its files in ~/Kestrava, or in the folder the
environment variable KESTRAVA_HOME names. Qt&apos;s own options (-platform,
-style, ...) are taken as well.</source>
        <translation>Использование: kestrava [--journal ПАПКА] [ФАЙЛ]
       kestrava --version | --help

Раскладывает карты Таро и хранит расклады в журнале. Файл расклада
(.srml), указанный как ФАЙЛ, ждёт на странице «Расклад»; если программа
уже запущена, вместо этого она выводится на передний план.

Параметры:
  --journal ПАПКА  журнал этого запуска (database/ и diary/) в ПАПКЕ
  --version        выводит версию и завершает работу
  -h, --help       выводит эти параметры и завершает работу

Установленная программа хранит свои файлы в ~/Kestrava или в папке,
которую называет переменная окружения KESTRAVA_HOME. Собственные
параметры Qt (-platform, -style, ...) тоже принимаются.</translation>
    </message>
</context>
<context>
    <name>kestrava::CompareCardsPage</name>
    <message>
        <source>Compare the Cards</source>
        <translation>Сравнить карты</translation>
    </message>
</context>
<context>
    <name>kestrava::CompareVersionsDialog</name>
    <message>
        <source>The other version:</source>
        <translation>Другая версия:</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Оставить эту</translation>
    </message>
    <message>
        <source>Keep the Other</source>
        <translation>Оставить другую</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Оставить обе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Compare Versions</source>
        <translation>Сравнить версии</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>Другая версия</translation>
    </message>
    <message>
        <source>The versions side by side</source>
        <translation>Версии рядом</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>This reading</source>
        <translation>Этот расклад</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Различие</translation>
    </message>
    <message>
        <source>Keeps the other version as a reading of its own.</source>
        <translation>Оставляет другую версию отдельным раскладом.</translation>
    </message>
    <message>
        <source>≠ differs</source>
        <translation>≠ различается</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>нет позиции</translation>
    </message>
    <message>
        <source>no card laid</source>
        <translation>карта не выложена</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>карта %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнута</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>прямо</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>The two versions are alike.</source>
        <translation>Обе версии одинаковы.</translation>
    </message>
    <message>
        <source>1 fact differs, marked &quot;≠ differs&quot;.</source>
        <translation>1 пункт различается, отмечен «≠ различается».</translation>
    </message>
    <message numerus="yes">
        <source>%n facts differ, marked &quot;≠ differs&quot;.</source>
        <translation>
            <numerusform>%n пункт различается, отмечен «≠ различается».</numerusform>
            <numerusform>%n пункта различаются, отмечены «≠ различается».</numerusform>
            <numerusform>%n пунктов различаются, отмечены «≠ различается».</numerusform>
        </translation>
    </message>
    <message>
        <source>This reading: %1</source>
        <translation>Этот расклад: %1</translation>
    </message>
    <message>
        <source>Keeps the reading as it is and lets the other version go, to the trash where there is one.</source>
        <translation>Оставляет расклад как есть, а другую версию убирает — в корзину, если она есть.</translation>
    </message>
    <message>
        <source>The other version takes the reading&apos;s place; the reading goes to the trash where there is one.</source>
        <translation>Другая версия занимает место расклада; расклад уходит в корзину, если она есть.</translation>
    </message>
</context>
<context>
    <name>kestrava::DailyBackup</name>
    <message>
        <source>The daily backup of the journal could not be made.</source>
        <translation>Ежедневную резервную копию дневника сделать не удалось.</translation>
    </message>
    <message>
        <source>To turn the daily backup off, untick &quot;Back up the journal once a day&quot; in Preferences, Save Options.</source>
        <translation>Чтобы отключить ежедневную копию, снимите флажок «Резервная копия дневника раз в день» на вкладке «Настройки», «Сохранение».</translation>
    </message>
</context>
<context>
    <name>kestrava::EditorsPage</name>
    <message>
        <source>Card Titles Editor</source>
        <translation>Редактор названий карт</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Редактор значений карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Readings Editor</source>
        <translation>Редактор дневника</translation>
    </message>
</context>
<context>
    <name>kestrava::HtmlView</name>
    <message>
        <source>The page cannot be shown: %1</source>
        <translation>Страницу нельзя показать: %1</translation>
    </message>
</context>
<context>
    <name>kestrava::ImportDeckDialog</name>
    <message>
        <source>Import Deck</source>
        <translation>Импорт колоды</translation>
    </message>
    <message>
        <source>Folder of pictures:</source>
        <translation>Папка с картинками:</translation>
    </message>
    <message>
        <source>Folder of pictures</source>
        <translation>Папка с картинками</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Read Folder</source>
        <translation>Прочитать папку</translation>
    </message>
    <message>
        <source>Numbers in the file names</source>
        <translation>Номера в именах файлов</translation>
    </message>
    <message>
        <source>As the folder suggests</source>
        <translation>По содержимому папки</translation>
    </message>
    <message>
        <source>1–78 (the Fool is 21)</source>
        <translation>1–78 (Шут — 21)</translation>
    </message>
    <message>
        <source>00–77 (the Fool is 00)</source>
        <translation>00–77 (Шут — 00)</translation>
    </message>
    <message>
        <source>Trump 8 is Justice, 11 Strength</source>
        <translation>Аркан 8 — Справедливость, 11 — Сила</translation>
    </message>
    <message>
        <source>Where each picture goes</source>
        <translation>Куда ляжет каждая картинка</translation>
    </message>
    <message>
        <source>Not placed:</source>
        <translation>Не размещены:</translation>
    </message>
    <message>
        <source>Pictures not placed</source>
        <translation>Неразмещённые картинки</translation>
    </message>
    <message>
        <source>Deck name:</source>
        <translation>Название колоды:</translation>
    </message>
    <message>
        <source>Designer:</source>
        <translation>Художник:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Writing the card pictures…</source>
        <translation>Запись картинок карт…</translation>
    </message>
    <message>
        <source>Card pictures written</source>
        <translation>Записано картинок карт</translation>
    </message>
    <message>
        <source>Card %1: %2, from %3</source>
        <translation>Карта %1: %2, из %3</translation>
    </message>
    <message>
        <source>%1 %2, reversed</source>
        <translation>%1 %2, перевёрнутая</translation>
    </message>
    <message>
        <source>Card %1: %2, reversed, from %3</source>
        <translation>Карта %1: %2, перевёрнутая, из %3</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Рубашка</translation>
    </message>
    <message>
        <source>Card back, from %1</source>
        <translation>Рубашка карт, из %1</translation>
    </message>
    <message>
        <source>Blank card, from %1</source>
        <translation>Пустая карта, из %1</translation>
    </message>
    <message>
        <source>Choose a folder of JPEG or PNG pictures.</source>
        <translation>Выберите папку с картинками JPEG или PNG.</translation>
    </message>
    <message>
        <source>as the program&apos;s cards 1–78</source>
        <translation>как у карт программы 1–78</translation>
    </message>
    <message>
        <source>No deck of 22 or 78 cards: %1 missing (%2).</source>
        <translation>Нет колоды из 22 или 78 карт: не хватает %1 (%2).</translation>
    </message>
    <message>
        <source>A deck of %1 cards, numbered %2. %3 reversed pictures are made by turning the normal ones.</source>
        <translation>Колода из %1 карт, номера %2. Перевёрнутых картинок, сделанных поворотом прямых: %3.</translation>
    </message>
</context>
<context>
    <name>kestrava::JournalBackupPanel</name>
    <message>
        <source>Back Up…</source>
        <translation>Копия…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Include decks</source>
        <translation>С колодами</translation>
    </message>
    <message>
        <source>Backing up the journal…</source>
        <translation>Резервная копия дневника…</translation>
    </message>
    <message>
        <source>Restoring the journal…</source>
        <translation>Восстановление дневника…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo the last restore</source>
        <translation>Отменить последнее восстановление</translation>
    </message>
    <message>
        <source>Undoing the restore…</source>
        <translation>Отмена восстановления…</translation>
    </message>
    <message>
        <source>Back Up</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Резервная копия дневника</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>the open dialog&apos;s title</comment>
        <translation>Восстановление дневника</translation>
    </message>
</context>
<context>
    <name>kestrava::JournalFolderPanel</name>
    <message>
        <source>Journal folder</source>
        <translation>Папка журнала</translation>
    </message>
    <message>
        <source>Readings are kept in:</source>
        <translation>Расклады хранятся в:</translation>
    </message>
    <message>
        <source>To keep one journal on two computers, choose a folder that a sync tool carries between them. Settings stay on each computer.</source>
        <translation>Чтобы вести один журнал на двух компьютерах, выберите папку, которую между ними переносит программа синхронизации. Настройки остаются на каждом компьютере свои.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose the journal folder</source>
        <translation>Выбрать папку журнала</translation>
    </message>
    <message>
        <source>Use the Program Folder</source>
        <translation>Папка программы</translation>
    </message>
</context>
<context>
    <name>kestrava::MainWindow</name>
    <message>
        <source>New Reading</source>
        <translation>Новый расклад</translation>
    </message>
    <message>
        <source>Card Table</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>My Readings</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>My Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Редакторы</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About | Updates</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>kestrava::ManualChoicePanel</name>
    <message>
        <source>Total Cards:</source>
        <translation>Всего карт:</translation>
    </message>
    <message>
        <source>Cards Remain:</source>
        <translation>Осталось карт:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choice table</source>
        <translation>Стол выбора</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Position %1: card chosen, %2 left</source>
        <translation>Позиция %1: карта выбрана, осталось %2</translation>
    </message>
    <message>
        <source>Stop choosing the cards? The cards chosen so far go back into the deck.</source>
        <translation>Прекратить выбор карт? Уже выбранные карты вернутся в колоду.</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Рубашка карты %1</translation>
    </message>
    <message>
        <source>Position %1, face down</source>
        <translation>Позиция %1, рубашкой вверх</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Позиция %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::MonthsPanel</name>
    <message>
        <source>Bars: readings per month. Lines: the share of majors and of each suit among the cards that fell, and of reversed cards among those that can lie reversed. The table below holds the same figures.</source>
        <translation>Столбцы: расклады за месяц. Линии: доля старших арканов и каждой масти среди выпавших карт и доля перевёрнутых среди тех, что могут лечь перевёрнутыми. В таблице ниже — те же данные.</translation>
    </message>
    <message>
        <source>Readings and shares by month chart</source>
        <translation>Диаграмма раскладов и долей по месяцам</translation>
    </message>
    <message>
        <source>Readings and shares by month</source>
        <translation>Расклады и доли по месяцам</translation>
    </message>
    <message>
        <source>No dated readings in the period.</source>
        <translation>В периоде нет раскладов с датой.</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Расклады</translation>
    </message>
    <message>
        <source>Majors</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутые</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>%1, readings: %2</source>
        <translation>%1, раскладов: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The months from %1 to %2; the table below reads them month by month.</source>
        <translation>Месяцы с %1 по %2; таблица ниже читает их по месяцам.</translation>
    </message>
    <message>
        <source>%1: 1 reading</source>
        <translation>%1: 1 расклад</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n readings</source>
        <translation>
            <numerusform>%1: %n расклад</numerusform>
            <numerusform>%1: %n расклада</numerusform>
            <numerusform>%1: %n раскладов</numerusform>
        </translation>
    </message>
    <message>
        <source>No saved readings to count.</source>
        <translation>Нет сохранённых раскладов.</translation>
    </message>
</context>
<context>
    <name>kestrava::MyDecksPage</name>
    <message>
        <source>Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>View / Change Tarot Deck</source>
        <translation>Просмотр и выбор колоды</translation>
    </message>
    <message>
        <source>Download More Tarot Decks</source>
        <translation>Скачать другие колоды</translation>
    </message>
    <message>
        <source>Import Deck…</source>
        <translation>Импорт колоды…</translation>
    </message>
    <message>
        <source>Please add a deck to the cards folder.</source>
        <translation>Добавьте колоду в папку cards.</translation>
    </message>
    <message>
        <source>Deck page</source>
        <translation>Страница колоды</translation>
    </message>
    <message>
        <source>Deck page: %1</source>
        <translation>Страница колоды: %1</translation>
    </message>
</context>
<context>
    <name>kestrava::MyReadingsPage</name>
    <message>
        <source>Saved KestravaReadings and ZiriVidevavi - The Diary</source>
        <translation>Сохранённые расклады и дневник</translation>
    </message>
    <message>
        <source>Show Saved &quot;KestravaReadings&quot; - The Database</source>
        <translation>Показать сохранённые расклады (база данных)</translation>
    </message>
    <message>
        <source>Show Saved &quot;ZiriVidevavi&quot; - The Diary</source>
        <translation>Показать дневник</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Saved readings</source>
        <translation>Сохранённые расклады</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расклад:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Question to the Cards or Notes/Comments:</source>
        <translation>Вопрос картам или заметки:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Unlock Button</source>
        <translation>Разблокировать кнопку</translation>
    </message>
    <message>
        <source>No readings in this store yet.</source>
        <translation>В этом хранилище ещё нет раскладов.</translation>
    </message>
    <message>
        <source>On This Day: no readings on this day in other years.</source>
        <translation>В этот день: в другие годы раскладов в этот день нет.</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <source>There is no trash to move this saved reading to:</source>
        <translation>Для этого расклада нет корзины:</translation>
    </message>
    <message>
        <source>There is no trash to move these saved readings to:</source>
        <translation>Для этих раскладов нет корзины:</translation>
    </message>
    <message>
        <source>Delete it for good? No keeps it.</source>
        <translation>Удалить его навсегда? «Нет» оставит его на месте.</translation>
    </message>
    <message>
        <source>Delete them for good? No keeps them.</source>
        <translation>Удалить их навсегда? «Нет» оставит их на месте.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… и ещё %1.</translation>
    </message>
    <message>
        <source>Moved to the trash: %1</source>
        <translation>Перемещено в корзину: %1</translation>
    </message>
    <message>
        <source>Deleted for good: %1</source>
        <translation>Удалено навсегда: %1</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>Оставлено: %1</translation>
    </message>
    <message>
        <source>Export Journal…</source>
        <translation>Экспорт дневника…</translation>
    </message>
    <message>
        <source>Saves every reading of both stores, card by card, as CSV or JSON.</source>
        <translation>Сохраняет все расклады обоих хранилищ, карту за картой, в CSV или JSON.</translation>
    </message>
    <message>
        <source>Words, a card, or card: The Tower, reversed, position 3</source>
        <translation>Слова, карта или карта: 16, перевёрнута, позиция 3</translation>
    </message>
    <message>
        <source>Finds words of the name, person, spread, date, question or comments, and the readings a card fell in by its title. &quot;card:&quot; with a card&apos;s number or title finds that card only, and after commas &quot;reversed&quot; or &quot;upright&quot; and &quot;position N&quot;.</source>
        <translation>Находит слова имени, расклада, даты, вопроса или заметок, а также расклады, где выпала карта с этим названием. «карта:» с номером или названием карты ищет только её, а через запятую — «перевёрнута» или «прямая» и «позиция N».</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Экспорт дневника</translation>
    </message>
    <message>
        <source>Journal exported to %1: %2</source>
        <translation>Дневник экспортирован в %1: %2</translation>
    </message>
    <message>
        <source>Compare Versions…</source>
        <translation>Сравнить версии…</translation>
    </message>
    <message>
        <source>Shows the selected reading beside the copies a sync tool made of it, and keeps the version you choose.</source>
        <translation>Показывает выбранный расклад рядом с копиями, которые сделала программа синхронизации, и оставляет выбранную версию.</translation>
    </message>
    <message>
        <source>Both versions kept: %1 and %2</source>
        <translation>Оставлены обе версии: %1 и %2</translation>
    </message>
    <message>
        <source>Kept one version of %1; moved to the trash: %2</source>
        <translation>Оставлена одна версия %1; перемещено в корзину: %2</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Clears the filter, the chosen day and On This Day.</source>
        <translation>Сбрасывает фильтр, выбранный день и «В этот день».</translation>
    </message>
    <message>
        <source>this day in earlier years</source>
        <translation>этот день в прошлые годы</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>В этот день</translation>
    </message>
    <message>
        <source>the filter &quot;%1&quot;</source>
        <translation>фильтр «%1»</translation>
    </message>
    <message>
        <source>Showing %1 of %2: %3</source>
        <translation>Показано %1 из %2: %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No readings on %1.</source>
        <translation>Нет раскладов за %1.</translation>
    </message>
    <message>
        <source>No reading of %1 matches the filter &quot;%2&quot;.</source>
        <translation>Ни один расклад за %1 не подходит под фильтр «%2».</translation>
    </message>
    <message>
        <source>No reading matches the filter &quot;%1&quot;.</source>
        <translation>Ни один расклад не подходит под фильтр «%1».</translation>
    </message>
    <message>
        <source>Reading the saved readings…</source>
        <translation>Чтение сохранённых раскладов…</translation>
    </message>
    <message>
        <source>%1 is the reading again</source>
        <translation>%1 — снова расклад</translation>
    </message>
    <message>
        <source>Kept one version of %1; there is no trash for the other, kept outside the journal in %2</source>
        <translation>Оставлена одна версия расклада %1; для другой нет корзины, она сохранена вне журнала: %2</translation>
    </message>
    <message>
        <source>The reading %1 was removed, perhaps on another computer; one version of it is left (%2). Keep it as the reading %1?</source>
        <translation>Расклад %1 был удалён, возможно, на другом компьютере; осталась одна его версия (%2). Сделать её раскладом %1?</translation>
    </message>
    <message>
        <source>The reading %1 has %2 other versions that a sync tool made:</source>
        <translation>У расклада %1 есть другие версии, созданные программой синхронизации (%2):</translation>
    </message>
    <message>
        <source>Remove the reading with all its versions? They go to the trash together. No keeps them all.</source>
        <translation>Удалить расклад вместе со всеми его версиями? Они вместе попадут в корзину. «Нет» сохранит их все.</translation>
    </message>
</context>
<context>
    <name>kestrava::NewReadingPage</name>
    <message>
        <source>Information for the Reading</source>
        <translation>Информация для расклада</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Remember the Name</source>
        <translation>Запомнить имя</translation>
    </message>
    <message>
        <source>Put a Question Before the Cards (or add the notes/comments here):</source>
        <translation>Ваш Вопрос картам ТАРО:</translation>
    </message>
    <message>
        <source>Shuffle and Deal Virtual Tarot Deck</source>
        <translation>Тасовать и Разложить карты</translation>
    </message>
    <message>
        <source>Choose every card by the mouse</source>
        <translation>Выбрать карты мышью</translation>
    </message>
    <message>
        <source>Add an Existing Reading to the Diary</source>
        <translation>Внести свой расклад в дневник</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Тасовать колоду</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Разложить карты</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Выберите расклад</translation>
    </message>
    <message>
        <source>Download More Spreads</source>
        <translation>Скачать другие расклады</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Схема</translation>
    </message>
</context>
<context>
    <name>kestrava::PairsPanel</name>
    <message>
        <source>Only pairs beyond chance</source>
        <translation>Только пары сверх случайности</translation>
    </message>
    <message>
        <source>Choose a pair to list its readings; Enter loads one.</source>
        <translation>Выберите пару: появятся её расклады; Enter загружает расклад.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Вместе</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидается</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Cards that come together</source>
        <translation>Карты, которые выпадают вместе</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No pair fell together more often than chance.</source>
        <translation>Ни одна пара не выпала вместе чаще, чем случайно.</translation>
    </message>
    <message>
        <source>No pair fell together often enough to be tested.</source>
        <translation>Ни одна пара не выпала вместе достаточно часто для проверки.</translation>
    </message>
    <message>
        <source>Listed: the pairs nearest to beyond chance, whether they pass or not.</source>
        <translation>Показаны пары, ближе всех к неслучайным, прошли они проверку или нет.</translation>
    </message>
    <message>
        <source>%1, together: %2</source>
        <translation>%1, вместе: %2</translation>
    </message>
    <message>
        <source>%1, expected: %2</source>
        <translation>%1, ожидается: %2</translation>
    </message>
    <message>
        <source>%1, p: %2</source>
        <translation>%1, p: %2</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <translation>Расклады с картами %1</translation>
    </message>
    <message>
        <source>Readings counted: %1.</source>
        <translation>Учтено раскладов: %1.</translation>
    </message>
    <message>
        <source>Two cards of a deck of %1 fall together in a reading of k cards with the chance k(k-1)/(%1·%2).</source>
        <translation>Две карты колоды из %1 выпадают вместе в раскладе из k карт с вероятностью k(k-1)/(%1·%2).</translation>
    </message>
    <message numerus="yes">
        <source>Pairs that fell together %n time(s) or more were tested.</source>
        <translation>
            <numerusform>Проверены пары, выпавшие вместе %n раз и больше.</numerusform>
            <numerusform>Проверены пары, выпавшие вместе %n раза и больше.</numerusform>
            <numerusform>Проверены пары, выпавшие вместе %n раз и больше.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A pair passes with p below 0.05 after Holm&apos;s correction on all %Ln pairs of the deck.</source>
        <translation>
            <numerusform>Пара проходит с p меньше 0,05 после поправки Холма на все %Ln пару колоды.</numerusform>
            <numerusform>Пара проходит с p меньше 0,05 после поправки Холма на все %Ln пары колоды.</numerusform>
            <numerusform>Пара проходит с p меньше 0,05 после поправки Холма на все %Ln пар колоды.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: together %n time(s), chance gives %2, p %3</source>
        <translation>
            <numerusform>%1: вместе %n раз, случайно — %2, p %3</numerusform>
            <numerusform>%1: вместе %n раза, случайно — %2, p %3</numerusform>
            <numerusform>%1: вместе %n раз, случайно — %2, p %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::PatternReadings</name>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
</context>
<context>
    <name>kestrava::PatternSource</name>
    <message>
        <source>Suit %1</source>
        <translation>Масть %1</translation>
    </message>
</context>
<context>
    <name>kestrava::PreferencesPage</name>
    <message>
        <source>Cards Options</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Windows Settings</source>
        <translation>Окна</translation>
    </message>
</context>
<context>
    <name>kestrava::ReadCardsPage</name>
    <message>
        <source>Read the Card</source>
        <translation>Прочитать значения</translation>
    </message>
    <message>
        <source>Search in the descriptions:</source>
        <translation>Поиск в значениях карт:</translation>
    </message>
    <message>
        <source>Search in the descriptions</source>
        <translation>Поиск в значениях карт</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Найденные карты</translation>
    </message>
    <message>
        <source>Type the words to search for.</source>
        <translation>Введите слова для поиска.</translation>
    </message>
    <message>
        <source>Check the description sources to search in.</source>
        <translation>Отметьте источники значений для поиска.</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Карта %1: %2</translation>
    </message>
    <message>
        <source>No card&apos;s description holds these words.</source>
        <translation>Этих слов нет ни в одном значении карт.</translation>
    </message>
    <message>
        <source>1 card found.</source>
        <translation>Найдена 1 карта.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards found.</source>
        <translation>
            <numerusform>Найдена %n карта.</numerusform>
            <numerusform>Найдены %n карты.</numerusform>
            <numerusform>Найдено %n карт.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::ReadingsCalendar</name>
    <message>
        <source>en_GB</source>
        <comment>the locale of the month and day names</comment>
        <translation>ru_RU</translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation>1 расклад</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n расклад</numerusform>
            <numerusform>%n расклада</numerusform>
            <numerusform>%n раскладов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on this day in earlier years</source>
        <translation>%1 в этот день в прошлые годы</translation>
    </message>
    <message>
        <source>All Days</source>
        <translation>Все дни</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>В этот день</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Дни месяца</translation>
    </message>
    <message>
        <source>%1 without a readable date</source>
        <translation>%1 без читаемой даты</translation>
    </message>
    <message numerus="yes">
        <source>Days in a row with a reading: %n now</source>
        <translation>
            <numerusform>Дней подряд с раскладом: сейчас %n</numerusform>
            <numerusform>Дней подряд с раскладом: сейчас %n</numerusform>
            <numerusform>Дней подряд с раскладом: сейчас %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The longest run: 1 day, %1</source>
        <translation>Самая длинная серия: 1 день, %1</translation>
    </message>
    <message numerus="yes">
        <source>The longest run: %n days, %1 to %2</source>
        <translation>
            <numerusform>Самая длинная серия: %n день, с %1 по %2</numerusform>
            <numerusform>Самая длинная серия: %n дня, с %1 по %2</numerusform>
            <numerusform>Самая длинная серия: %n дней, с %1 по %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::ReadingsEditorPage</name>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Save as New</source>
        <translation>Сохранить как новый</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расклад:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Question(s) or notes:</source>
        <translation>Вопрос(ы) или заметки:</translation>
    </message>
    <message>
        <source>Selected Card is:</source>
        <translation>Выбрана позиция:</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>не выбрана</translation>
    </message>
    <message>
        <source>Set Selected Card to:</source>
        <translation>Задать карту позиции:</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутая</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Position %1: empty</source>
        <translation>Позиция %1: пусто</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>карта %1</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Позиция %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::ReadingsListModel</name>
    <message numerus="yes">
        <source>%1 (%n versions)</source>
        <translation>
            <numerusform>%1 (%n версия)</numerusform>
            <numerusform>%1 (%n версии)</numerusform>
            <numerusform>%1 (%n версий)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (removed; 1 version left)</source>
        <translation>%1 (удалён; осталась 1 версия)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (removed; %n versions left)</source>
        <translation>
            <numerusform>%1 (удалён; осталась %n версия)</numerusform>
            <numerusform>%1 (удалён; осталось %n версии)</numerusform>
            <numerusform>%1 (удалён; осталось %n версий)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::RestoreDialog</name>
    <message>
        <source>Restore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>What the restore would do:</source>
        <translation>Что сделает восстановление:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Те же</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Add what is missing</source>
        <translation>Добавить недостающее</translation>
    </message>
    <message>
        <source>Replace with the backup</source>
        <translation>Заменить копией</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>What the restore would write</source>
        <translation>Что запишет восстановление</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The archive holds no manifest of a backup: it can only add what is missing.</source>
        <translation>Архив без описи резервной копии: только добавление недостающего.</translation>
    </message>
</context>
<context>
    <name>kestrava::SaveOptionsPage</name>
    <message>
        <source>Save Options</source>
        <translation>Настройки сохранения</translation>
    </message>
    <message>
        <source>Default File Name:</source>
        <translation>Начальное имя файла:</translation>
    </message>
    <message>
        <source>Date and Time Format Template:</source>
        <translation>Шаблон формата даты и времени:</translation>
    </message>
    <message>
        <source>Restricted symbols:</source>
        <translation>Запретные символы:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предварительный просмотр:</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>#N - Name</source>
        <translation>#N - Имя</translation>
    </message>
    <message>
        <source>#S - Spread</source>
        <translation>#S - Расклад</translation>
    </message>
    <message>
        <source>#D - Date, Time</source>
        <translation>#D - Дата</translation>
    </message>
    <message>
        <source>Back up the journal once a day</source>
        <translation>Резервная копия дневника раз в день</translation>
    </message>
</context>
<context>
    <name>kestrava::SplashWindow</name>
    <message>
        <source>Loading .... Please wait</source>
        <translation>Загрузка .... Пожалуйста, подождите</translation>
    </message>
</context>
<context>
    <name>kestrava::SpreadDesignArea</name>
    <message>
        <source>Spread design area</source>
        <translation>Поле разметки расклада</translation>
    </message>
    <message>
        <source>Grid of the spread&apos;s positions</source>
        <translation>Сетка позиций расклада</translation>
    </message>
    <message>
        <source>Marker %1 at %2, %3</source>
        <translation>Позиция %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::SpreadEditorPage</name>
    <message>
        <source>Meaning of card in the Spread</source>
        <translation>Значение карты в раскладе</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Количество карт</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message>
        <source>Position %1 meaning: </source>
        <translation>Позиция %1, значение: </translation>
    </message>
    <message>
        <source>Spread Title:</source>
        <translation>Название расклада:</translation>
    </message>
    <message>
        <source>Spread Description:</source>
        <translation>Описание расклада:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>Set Number of Cards</source>
        <translation>Число карт</translation>
    </message>
    <message>
        <source>* - up to 30 cards</source>
        <translation>* - до 30 карт</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Spreads List:</source>
        <translation>Список раскладов:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Saved: %1.srml</source>
        <translation>Сохранено: %1.srml</translation>
    </message>
    <message>
        <source>The spread has %1 positions; the first 30 were loaded.</source>
        <translation>Позиций в раскладе: %1; загружены первые 30.</translation>
    </message>
</context>
<context>
    <name>kestrava::StalkersPanel</name>
    <message>
        <source>Came back in a row: cards that fell in three or more readings of the period one after another, by date.</source>
        <translation>Подряд: карты, выпавшие в трёх и более раскладах периода один за другим, по дате.</translation>
    </message>
    <message>
        <source>Choose a card to list its readings; Enter loads one.</source>
        <translation>Выберите карту: появятся её расклады; Enter загружает расклад.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Выпала</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидается</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Cards that keep coming back</source>
        <translation>Карты, которые возвращаются</translation>
    </message>
    <message>
        <source>In a row</source>
        <translation>Подряд</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Cards that came back in a row</source>
        <translation>Карты, выпавшие подряд</translation>
    </message>
    <message>
        <source>Blank cards that fell: %1, counted apart.</source>
        <translation>Пустых карт выпало: %1, они учтены отдельно.</translation>
    </message>
    <message>
        <source>No card fell more often than chance.</source>
        <translation>Ни одна карта не выпала чаще, чем случайно.</translation>
    </message>
    <message>
        <source>%1, fell: %2</source>
        <translation>%1, выпала: %2</translation>
    </message>
    <message>
        <source>%1, expected: %2</source>
        <translation>%1, ожидается: %2</translation>
    </message>
    <message>
        <source>%1, p: %2</source>
        <translation>%1, p: %2</translation>
    </message>
    <message>
        <source>%1, in a row: %2</source>
        <translation>%1, подряд: %2</translation>
    </message>
    <message>
        <source>%1, from: %2</source>
        <translation>%1, с: %2</translation>
    </message>
    <message>
        <source>%1, to: %2</source>
        <translation>%1, по: %2</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <translation>Расклады с картой %1</translation>
    </message>
    <message>
        <source>Readings of %1 in a row</source>
        <translation>Расклады подряд с картой %1</translation>
    </message>
    <message numerus="yes">
        <source>Readings counted: %1, from a deck of %n card(s). A card falls in a reading of k cards with the chance k/%n; the cards listed fell more often than that, p below 0.05 after Holm&apos;s correction for testing all %n cards at once.</source>
        <translation>
            <numerusform>Учтено раскладов: %1, колода из %n карты. Карта выпадает в раскладе из k карт с вероятностью k/%n; здесь карты, выпавшие чаще, с p меньше 0,05 после поправки Холма на проверку всей %n карты сразу.</numerusform>
            <numerusform>Учтено раскладов: %1, колода из %n карт. Карта выпадает в раскладе из k карт с вероятностью k/%n; здесь карты, выпавшие чаще, с p меньше 0,05 после поправки Холма на проверку всех %n карт сразу.</numerusform>
            <numerusform>Учтено раскладов: %1, колода из %n карт. Карта выпадает в раскладе из k карт с вероятностью k/%n; здесь карты, выпавшие чаще, с p меньше 0,05 после поправки Холма на проверку всех %n карт сразу.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fell %n time(s), chance gives %2, p %3</source>
        <translation>
            <numerusform>%1: выпала %n раз, случайно — %2, p %3</numerusform>
            <numerusform>%1: выпала %n раза, случайно — %2, p %3</numerusform>
            <numerusform>%1: выпала %n раз, случайно — %2, p %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reading(s) in a row, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n расклад подряд, с %2 по %3</numerusform>
            <numerusform>%1: %n расклада подряд, с %2 по %3</numerusform>
            <numerusform>%1: %n раскладов подряд, с %2 по %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No card came back in three or more readings in a row; chance alone gives about %1 such runs.</source>
        <translation>Ни одна карта не выпала в трёх и более раскладах подряд; случай сам по себе даёт около %1 таких серий.</translation>
    </message>
    <message>
        <source>Runs found: %1; chance alone gives about %2.</source>
        <translation>Найдено серий: %1; случай сам по себе даёт около %2.</translation>
    </message>
</context>
<context>
    <name>kestrava::StartFailure</name>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>на месте папки стоит файл</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>Kestrava cannot keep its files in the folder &quot;%1&quot;: %2.

Start it with the environment variable KESTRAVA_HOME naming a folder it can write to, for example:
KESTRAVA_HOME=/path/to/folder kestrava</source>
        <translation>Kestrava не может хранить свои файлы в папке «%1»: %2.

Запустите программу с переменной окружения KESTRAVA_HOME, которая называет папку, доступную для записи, например:
KESTRAVA_HOME=/путь/к/папке kestrava</translation>
    </message>
</context>
<context>
    <name>kestrava::StatisticsPage</name>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Последние 12 месяцев</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутые</translation>
    </message>
    <message>
        <source>Readings: %1. Cards that fell: %2. A fair shuffle gives each card %3.</source>
        <translation>Раскладов: %1. Выпало карт: %2. При честном тасовании на карту: %3.</translation>
    </message>
    <message>
        <source>Majors</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пустые</translation>
    </message>
    <message>
        <source>Most frequent:</source>
        <translation>Чаще всего:</translation>
    </message>
    <message>
        <source>No saved readings to count.</source>
        <translation>Нет сохранённых раскладов.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Последние 90 дней</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>From-to</source>
        <translation>С даты по дату</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Coming back</source>
        <translation>Возвращаются</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Вместе</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>По месяцам</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Reading the saved readings…</source>
        <translation>Чтение сохранённых раскладов…</translation>
    </message>
    <message>
        <source>The period ends before it starts: choose a &quot;To:&quot; day on or after the &quot;From:&quot; day.</source>
        <translation>Период кончается раньше, чем начинается: выберите день «По:» не раньше дня «С:».</translation>
    </message>
    <message>
        <source>No saved reading is of this person.</source>
        <translation>Нет сохранённых раскладов этого человека.</translation>
    </message>
    <message>
        <source>No saved reading is dated within the period.</source>
        <translation>Нет сохранённых раскладов, датированных этим периодом.</translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) dated after today, counted.</source>
        <translation>
            <numerusform>%n расклад датирован днём после сегодняшнего, он учтён.</numerusform>
            <numerusform>%n расклада датированы днями после сегодняшнего, они учтены.</numerusform>
            <numerusform>%n раскладов датированы днями после сегодняшнего, они учтены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) with a date that none of the date-time patterns reads: counted under &quot;All&quot; only.</source>
        <translation>
            <numerusform>%n расклад с датой, которую не читает ни один шаблон даты; он учтён только за всё время.</numerusform>
            <numerusform>%n расклада с датой, которую не читает ни один шаблон даты; они учтены только за всё время.</numerusform>
            <numerusform>%n раскладов с датой, которую не читает ни один шаблон даты; они учтены только за всё время.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved reading(s) could not be read and were not counted: %1</source>
        <translation>
            <numerusform>%n сохранённый расклад не прочитан и не учтён: %1</numerusform>
            <numerusform>%n сохранённых расклада не прочитаны и не учтены: %1</numerusform>
            <numerusform>%n сохранённых раскладов не прочитаны и не учтены: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::ToolsPage</name>
    <message>
        <source>Compare Cards</source>
        <translation>Сравнить карты</translation>
    </message>
    <message>
        <source>Read Cards</source>
        <translation>Читать карты</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>kestrava::Version</name>
    <message>
        <source>Assembly Version %1</source>
        <translation>Версия сборки %1</translation>
    </message>
    <message>
        <source>Kestrava, tarot readings on the desktop. Assembly Version %1</source>
        <translation>Kestrava, расклады карт Таро на компьютере. Версия сборки %1</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Редактор значений карт</translation>
    </message>
    <message>
        <source>Card Titles Editor</source>
        <translation>Редактор названий карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Readings Editor</source>
        <translation>Редактор дневника</translation>
    </message>
    <message>
        <source>Diary/Database</source>
        <translation>Дневник/База данных</translation>
    </message>
</context>
<context>
    <name>kestrava::WindowsSettingsPage</name>
    <message>
        <source>Window settings</source>
        <translation>Настройки окон</translation>
    </message>
    <message>
        <source>Always Full Screen Mode for Card Table</source>
        <translation>Всегда использовать полноэкранный режим</translation>
    </message>
    <message>
        <source>Always Full Screen Mode when choosing the cards by the mouse</source>
        <translation>Полный экран при выборе карт мышью</translation>
    </message>
    <message>
        <source>Remember position of the window</source>
        <translation>Помнить положение окна</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Вернуть стандартные значения</translation>
    </message>
    <message>
        <source>Codepage Settings</source>
        <translation>Установки кодовой страницы</translation>
    </message>
    <message>
        <source>Use UTF-8 as Default CodePage for English/US Language. Use iso-8859-1 or iso-8859-2  if UTF-8 does not work correctly.</source>
        <translation>Для английского языка используйте кодовую страницу UTF-8. Если UTF-8 работает неправильно, выберите iso-8859-1 или iso-8859-2.</translation>
    </message>
    <message>
        <source>Choosing the cards by the mouse</source>
        <translation>Выбор карт мышью</translation>
    </message>
    <message>
        <source>Put the cards &quot;face down&quot; when choosing the cards by the mouse (if this option is an unchecked then every card lays &quot;face up&quot;)</source>
        <translation>Карты рубашкой вверх при выборе мышью</translation>
    </message>
    <message>
        <source>Display the deck at the bottom of the screen when choosing the cards by the mouse</source>
        <translation>Колода внизу экрана при выборе мышью</translation>
    </message>
    <message>
        <source>Always use custom Back Image for the cards</source>
        <translation>Всегда своя рубашка карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Show Numbers of the Rows</source>
        <translation>Номера строк</translation>
    </message>
    <message>
        <source>Show Numbers of the Columns</source>
        <translation>Номера столбцов</translation>
    </message>
    <message>
        <source>Show Grid (solid)</source>
        <translation>Сетка (сплошная)</translation>
    </message>
    <message>
        <source>Show an additional Grid (dashed)</source>
        <translation>Дополнительная сетка (пунктир)</translation>
    </message>
</context>
</TS>
