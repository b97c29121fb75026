// app.js -- the page's script: the month grid, a day's record and the
// navigation, drawn from the JSON that the WebAssembly core returns (the
// same JSON `zarimek-cal --rules=current --json` writes; web/zarimek_web.cpp).
// The build puts Emscripten's loader of the core (ZarimekCore) before this
// text in the site's app.js.
//
// The address says what is shown, so that a link can be shared:
//   ?ym=YYYY-MM        the month
//   ?date=YYYY-MM-DD   the day's month with the day's record open
//   (neither)          the month of today, the browser's local date
//   ?find=EXPR&from=FROM&to=TO
//                      the days `zarimek-cal --find EXPR FROM TO` finds, each
//                      a link to its day (with ?ym= or ?date= the month shown)
//   &place=NAME|LAT,LON  with either, the sky over the place (日の出, 南中,
//                      日の入, 月の出, 月の入), as `zarimek-cal --place`
// Outside the years the core dates (1870-2100) one line says so.
//
// The markup keeps a contract for tests and other tools: every day cell has
// data-date="YYYY-MM-DD", data-rokuyo, data-kyureki ("M/D", "閏M/D" in a
// leap month) and data-holiday (only on a holiday); the record is #day;
// each day the finder lists has data-find-date.
"use strict";

(() => {
    const WEEKDAYS = ["日", "月", "火", "水", "木", "金", "土"];
    // The solar months (節月) 1..12 by their branch, 1 寅月 from 立春.
    const SOLAR_MONTHS = ["寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"];
    // The ox days of a doyo, as the terminal names them after the doyo.
    const USHI = ["", "一の丑", "二の丑"];
    const $ = (id) => document.getElementById(id);
    // The finder lists at most this many days, and says when there are more.
    const FIND_MOST = 5000;

    const state = {
        core: null,
        first: 1870,
        last: 2100,
        year: 0,
        month: 0,
        month_data: null, // the JSON of the month shown
        selected: null, // "YYYY-MM-DD" of the day that has the focus
        record: null, // "YYYY-MM-DD" of the record open, or null
        monday: false,
        place: "", // a known place's name or "LAT,LON"; "" for no sky
    };

    // --- dates -------------------------------------------------------------

    const pad = (n, w = 2) => String(n).padStart(w, "0");
    const iso = (y, m, d) => `${pad(y, 4)}-${pad(m)}-${pad(d)}`;
    const days_in_month = (y, m) => new Date(Date.UTC(y, m, 0)).getUTCDate();
    const weekday = (y, m, d) => new Date(Date.UTC(y, m - 1, d)).getUTCDay();

    function parse_ym(text) {
        const m = /^(\d{4})-(\d{2})$/.exec(text);
        if (!m || +m[2] < 1 || +m[2] > 12) {
            return null;
        }
        return { year: +m[1], month: +m[2] };
    }

    function parse_date(text) {
        const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
        if (!m || +m[2] < 1 || +m[2] > 12 || +m[3] < 1 || +m[3] > days_in_month(+m[1], +m[2])) {
            return null;
        }
        return { year: +m[1], month: +m[2], day: +m[3] };
    }

    // A day `delta` days from "YYYY-MM-DD".
    function add_days(date, delta) {
        const d = parse_date(date);
        const t = new Date(Date.UTC(d.year, d.month - 1, d.day + delta));
        return iso(t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate());
    }

    function today() {
        const t = new Date();
        return iso(t.getFullYear(), t.getMonth() + 1, t.getDate());
    }

    const in_range = (y) => y >= state.first && y <= state.last;

    // --- the words of a day, as the terminal writes them --------------------

    const era_year = (era) => `${era.name}${era.year === 1 ? "元" : era.year}年`;
    const timed = (event) => (event ? `${event.name} ${event.time}` : "");
    const lunar_date = (l) => `${l.leap ? "閏" : ""}${l.month}月${l.day}日`;

    // The almanac items the month view shows by default (--with
    // sekki,zassetsu,moon,events): the term, the zassetsu and the ox day,
    // the phase, the old calendar's days and the 行事.
    function almanac_items(day) {
        const items = [];
        if (day.sekki) {
            items.push({ name: day.sekki.name, time: day.sekki.time });
        }
        for (const z of day.zassetsu) {
            items.push({ name: z, time: "" });
        }
        if (day.ushi > 0) {
            items.push({ name: `${day.doyo} ${USHI[day.ushi]}`, time: "" });
        }
        if (day.moon_phase) {
            items.push({ name: day.moon_phase.name, time: day.moon_phase.time });
        }
        for (const e of day.events ?? []) {
            items.push({ name: e, time: "" });
        }
        return items;
    }

    // The Sun's times as the terminal lists them: "日の出 06:32、南中 11:30、
    // 日の入 16:28", leaving out what the day has not.
    function sun_words(sun) {
        const parts = [["日の出", sun.rise], ["南中", sun.transit], ["日の入", sun.set]];
        return parts.filter(([, t]) => t).map(([w, t]) => `${w} ${t}`).join("、");
    }

    // A cell's short line of times, as a printed cell has it ("日の出 6:32
    // 日の入 16:28"), leaving out what the day has not.
    function cell_times(pairs) {
        const short = (t) => t.replace(/^0(\d):/, "$1:");
        return pairs.filter(([, t]) => t).map(([w, t]) => `${w} ${short(t)}`).join(" ");
    }

    // The text of a field the record has no words for: a name, a number,
    // a list joined by "、", an object's values by " " ("立冬 11:41").
    function plain_text(value) {
        if (value === null || value === undefined || value === false) {
            return "";
        }
        if (Array.isArray(value)) {
            return value.map(plain_text).filter((t) => t !== "").join("、");
        }
        if (typeof value === "object") {
            return Object.values(value).map(plain_text).filter((t) => t !== "").join(" ");
        }
        return String(value);
    }

    // The record's rows: a label and the day's text of a field of the JSON
    // (the field's name is the row's data-field), "—" for none; a field
    // without its own words follows, labelled by its name, as plain_text.
    function record_rows(day) {
        const rows = worded_rows(day).filter(([field]) => field in day);
        const worded = new Set(rows.map(([field]) => field));
        for (const field of Object.keys(day)) {
            if (!worded.has(field)) {
                rows.push([field, field, plain_text(day[field])]);
            }
        }
        return rows;
    }

    function worded_rows(day) {
        const w = weekday(...day.date.split("-").map(Number));
        const list = (xs) => (xs.length ? xs.join("、") : "");
        return [
            ["date", "日付", `${day.date}（${WEEKDAYS[w]}）`],
            ["lunisolar", "旧暦", day.lunisolar ? lunar_date(day.lunisolar) : ""],
            ["rokuyo", "六曜", day.rokuyo || ""],
            ["holiday", "祝日", day.holiday || ""],
            ["era", "元号", day.era ? era_year(day.era) : ""],
            ["year_kanshi", "年の干支", day.year_kanshi || ""],
            ["kanshi", "日の干支", day.kanshi || ""],
            [
                "setsugetsu",
                "節月",
                day.setsugetsu ? `${SOLAR_MONTHS[day.setsugetsu - 1]}月（${day.setsugetsu}）` : "",
            ],
            ["sekki", "二十四節気", timed(day.sekki)],
            ["zassetsu", "雑節", list(day.zassetsu)],
            ["doyo", "土用", day.doyo || ""],
            ["ushi", "土用の丑", day.ushi > 0 ? USHI[day.ushi] : ""],
            ["moon_age", "月齢", day.moon_age === null ? "" : day.moon_age.toFixed(1)],
            ["moon_phase", "月相", timed(day.moon_phase)],
            ["senjitsu", "選日", list(day.senjitsu)],
            ["choku", "十二直", day.choku || ""],
            ["kou", "七十二候", day.kou ? day.kou.name : ""],
            [
                "kyusei",
                "九星",
                day.kyusei ? `年 ${day.kyusei.year}、月 ${day.kyusei.month}、日 ${day.kyusei.day}` : "",
            ],
            ["shuku28", "二十八宿", day.shuku28 || ""],
            ["shuku27", "二十七宿", day.shuku27 || ""],
            ["events", "行事", list(day.events ?? [])],
            ["holiday_foreseen", "祝日の予定", day.holiday_foreseen ? "予定（まだ官報に告示されていない祝日）" : ""],
            ["tide", "潮", day.tide || ""],
            ["sun", "日の出・日の入", day.sun ? sun_words(day.sun) : ""],
            ["moonrise", "月の出", day.moonrise || ""],
            ["moonset", "月の入", day.moonset || ""],
        ];
    }

    // --- the core ------------------------------------------------------------

    function month_json(year, month, place) {
        const text = state.core.ccall("zarimek_month_json", "string", ["number", "number", "string"], [year, month, place]);
        return JSON.parse(text);
    }

    function find_json(expression, from, to) {
        const text = state.core.ccall(
            "zarimek_find_json",
            "string",
            ["string", "string", "string", "number"],
            [expression, from, to, FIND_MOST],
        );
        return JSON.parse(text);
    }

    // --- drawing -----------------------------------------------------------------

    function notice(text) {
        const p = $("notice");
        p.textContent = text;
        p.hidden = text === "";
    }

    function draw_heads() {
        const heads = $("heads");
        heads.textContent = "";
        for (let i = 0; i < 7; ++i) {
            const w = (i + (state.monday ? 1 : 0)) % 7;
            const th = document.createElement("th");
            th.scope = "col";
            th.textContent = WEEKDAYS[w];
            th.abbr = `${WEEKDAYS[w]}曜日`;
            th.className = w === 0 ? "sun" : w === 6 ? "sat" : "";
            heads.append(th);
        }
    }

    // The title: the month, the era years of its days ("明治45年・大正元年"),
    // the year's sign and the 九星 of the 立春 year of the 1st, as
    // zarimek-cal heads a month.
    function draw_title(data) {
        const eras = [];
        let sign = "";
        for (const d of data.days) {
            if (d.era) {
                const e = era_year(d.era);
                if (eras[eras.length - 1] !== e) {
                    eras.push(e);
                }
                sign = d.year_kanshi;
            }
        }
        $("title-month").textContent = `${data.year}年${data.month}月`;
        const star = data.days.length > 0 && data.days[0].kyusei ? data.days[0].kyusei.year : "";
        const place = data.place ? data.place.name ?? `${data.place.lat},${data.place.lon}` : "";
        $("title-year").textContent = `${eras.join("・")} ${sign} ${star} ${place}`.replace(/ +/g, " ").trim();
        document.title = `${data.year}年${data.month}月 — ザリメク`;
    }

    function day_cell(day, now) {
        const [y, m, d] = day.date.split("-").map(Number);
        const w = weekday(y, m, d);
        const td = document.createElement("td");
        td.setAttribute("role", "gridcell");
        td.tabIndex = -1;
        td.dataset.date = day.date;
        const classes = ["day"];
        if (w === 0 || day.holiday) {
            classes.push("red");
        } else if (w === 6) {
            classes.push("blue");
        }
        if (day.rokuyo) {
            td.dataset.rokuyo = day.rokuyo;
        }
        if (day.lunisolar) {
            const l = day.lunisolar;
            td.dataset.kyureki = `${l.leap ? "閏" : ""}${l.month}/${l.day}`;
        }
        if (day.holiday) {
            td.dataset.holiday = day.holiday;
        }
        if (day.date === now) {
            classes.push("today");
            td.setAttribute("aria-current", "date");
        }
        td.className = classes.join(" ");

        const num = document.createElement("span");
        num.className = "num";
        num.textContent = String(d);
        td.append(num);
        if (day.date === now) {
            const mark = document.createElement("span");
            mark.className = "mark";
            mark.textContent = "今日";
            td.append(mark);
        }
        const line = (cls, text) => {
            const s = document.createElement("span");
            s.className = cls;
            s.textContent = text;
            td.append(s);
        };
        if (day.rokuyo) {
            line("rokuyo", day.rokuyo);
        }
        if (day.lunisolar) {
            const l = day.lunisolar;
            line("kyureki", l.day === 1 ? `旧${l.leap ? "閏" : ""}${l.month}月` : `旧${td.dataset.kyureki}`);
        }
        if (day.holiday) {
            line("holiday", day.holiday_foreseen ? `${day.holiday}（予定）` : day.holiday);
        }
        if (day.sun) {
            line("sky", cell_times([["日の出", day.sun.rise], ["日の入", day.sun.set]]));
        }
        if ("moonrise" in day) {
            line("sky", cell_times([["月の出", day.moonrise], ["月の入", day.moonset]]));
        }
        const items = almanac_items(day);
        if (items.length) {
            const ul = document.createElement("ul");
            ul.className = "almanac";
            for (const it of items) {
                const li = document.createElement("li");
                li.textContent = it.name;
                if (it.time) {
                    const t = document.createElement("span");
                    t.className = "time";
                    t.textContent = ` ${it.time}`;
                    li.append(t);
                }
                ul.append(li);
            }
            td.append(ul);
        }
        return td;
    }

    function draw_grid(data) {
        const tbody = $("weeks");
        const now = today();
        const lead = (weekday(data.year, data.month, 1) - (state.monday ? 1 : 0) + 7) % 7;
        const cells = [];
        for (let i = 0; i < lead; ++i) {
            cells.push(null);
        }
        cells.push(...data.days);
        while (cells.length % 7) {
            cells.push(null);
        }
        const rows = document.createDocumentFragment();
        for (let r = 0; r < cells.length; r += 7) {
            const tr = document.createElement("tr");
            for (const day of cells.slice(r, r + 7)) {
                if (day) {
                    tr.append(day_cell(day, now));
                } else {
                    const td = document.createElement("td");
                    td.className = "empty";
                    td.setAttribute("role", "gridcell");
                    tr.append(td);
                }
            }
            rows.append(tr);
        }
        tbody.replaceChildren(rows);
    }

    function draw_record() {
        const box = $("day");
        const day = state.record && state.month_data.days.find((d) => d.date === state.record);
        if (!day) {
            box.hidden = true;
            return;
        }
        const [y, m, d] = day.date.split("-").map(Number);
        $("day-title").textContent = `${y}年${m}月${d}日（${WEEKDAYS[weekday(y, m, d)]}）の暦`;
        const dl = $("day-fields");
        dl.textContent = "";
        for (const [field, label, text] of record_rows(day)) {
            const dt = document.createElement("dt");
            dt.textContent = label;
            const dd = document.createElement("dd");
            dd.dataset.field = field;
            dd.textContent = text || "—";
            dl.append(dt, dd);
        }
        box.hidden = false;
    }

    // The finder: the days of an expression in a span, as the terminal
    // lists them, each a link to its day; an error is the terminal's line.
    function find(expression, from, to) {
        performance.mark("zarimek-find-start");
        $("find-expr").value = expression;
        $("find-from").value = from;
        $("find-to").value = to;
        const list = $("found");
        const note = $("find-note");
        const result = find_json(expression, from, to);
        const items = document.createDocumentFragment();
        if (result.error) {
            note.textContent = result.error;
        } else {
            result.dates.forEach((date, i) => {
                const li = document.createElement("li");
                li.dataset.findDate = date;
                const a = document.createElement("a");
                a.href = `?date=${date}`;
                a.textContent = result.lines[i];
                li.append(a);
                items.append(li);
            });
            const n = result.dates.length;
            note.textContent = result.more
                ? `最初の${n}日を示します（まだあります）。`
                : n === 0
                  ? "当たる日はありません。"
                  : `${n}日あります。`;
        }
        list.replaceChildren(items);
        performance.measure("zarimek-find", "zarimek-find-start");
    }

    // Where the address should point after a change (replaced, not pushed:
    // moving through the months leaves one entry in the history).
    function update_address() {
        const q = new URLSearchParams(location.search);
        q.delete("ym");
        q.delete("date");
        if (state.record) {
            q.set("date", state.record);
        } else {
            q.set("ym", `${pad(state.year, 4)}-${pad(state.month)}`);
        }
        q.delete("place");
        if (state.place) {
            q.set("place", state.place);
        }
        history.replaceState(null, "", `?${q.toString()}`);
    }

    // Shows a month; `focus` names the day to take the focus, if any.
    function show(year, month, { focus = null, address = true } = {}) {
        performance.mark("zarimek-month-start");
        if (!in_range(year)) {
            notice(`${year}年${month}月は出せません: この暦は${state.first}年1月から${state.last}年12月までです。`);
            $("grid").hidden = true;
            $("hint").hidden = true;
            $("day").hidden = true;
            $("title-month").textContent = "ザリメク";
            $("title-year").textContent = "";
            return false;
        }
        notice("");
        state.year = year;
        state.month = month;
        let data = month_json(year, month, state.place);
        if (data.error) {
            // A place the core cannot read: said once, and the month without the sky.
            notice(`&place=${state.place}: ${data.error}`);
            state.place = "";
            $("place").value = "";
            data = month_json(year, month, "");
        }
        state.month_data = data;
        if (!state.selected || !state.selected.startsWith(`${pad(year, 4)}-${pad(month)}-`)) {
            const now = today();
            state.selected = now.startsWith(`${pad(year, 4)}-${pad(month)}-`) ? now : iso(year, month, 1);
        }
        if (focus) {
            state.selected = focus;
        }
        if (state.record && !state.record.startsWith(`${pad(year, 4)}-${pad(month)}-`)) {
            state.record = null;
        }
        draw_title(state.month_data);
        draw_grid(state.month_data);
        draw_record();
        const cell = cell_of(state.selected);
        if (cell) {
            cell.tabIndex = 0;
        }
        $("grid").hidden = false;
        $("hint").hidden = false;
        $("prev").disabled = year === state.first && month === 1;
        $("next").disabled = year === state.last && month === 12;
        $("jump").value = `${pad(year, 4)}-${pad(month)}`;
        if (address) {
            update_address();
        }
        if (focus && cell) {
            cell.focus();
        }
        performance.measure("zarimek-month", "zarimek-month-start");
        return true;
    }

    const cell_of = (date) => document.querySelector(`td[data-date="${date}"]`);

    // --- moving ------------------------------------------------------------------

    function step_month(delta, focus_day) {
        let y = state.year;
        let m = state.month + delta;
        if (m < 1) {
            y -= 1;
            m = 12;
        } else if (m > 12) {
            y += 1;
            m = 1;
        }
        if (!in_range(y)) {
            return;
        }
        const day = focus_day ? Math.min(focus_day, days_in_month(y, m)) : 0;
        show(y, m, { focus: day ? iso(y, m, day) : null });
    }

    // Moves the focus to a day, in another month when it lies there.
    function focus_date(date) {
        const d = parse_date(date);
        if (!in_range(d.year)) {
            return;
        }
        if (d.year !== state.year || d.month !== state.month) {
            show(d.year, d.month, { focus: date });
            return;
        }
        const old = cell_of(state.selected);
        if (old) {
            old.tabIndex = -1;
        }
        state.selected = date;
        const cell = cell_of(date);
        cell.tabIndex = 0;
        cell.focus();
    }

    function open_record(date) {
        state.record = date;
        state.selected = date;
        draw_record();
        update_address();
        $("day").focus();
    }

    function close_record() {
        const date = state.record;
        state.record = null;
        $("day").hidden = true;
        update_address();
        const cell = date && cell_of(date);
        if (cell) {
            cell.focus();
        }
    }

    function on_grid_key(event) {
        const cell = event.target.closest("td[data-date]");
        if (!cell) {
            return;
        }
        const date = cell.dataset.date;
        const w = (weekday(...date.split("-").map(Number)) - (state.monday ? 1 : 0) + 7) % 7;
        const moves = {
            ArrowLeft: -1,
            ArrowRight: 1,
            ArrowUp: -7,
            ArrowDown: 7,
            Home: -w,
            End: 6 - w,
        };
        if (event.key in moves) {
            focus_date(add_days(date, moves[event.key]));
        } else if (event.key === "PageUp" || event.key === "PageDown") {
            step_month(event.key === "PageUp" ? -1 : 1, +date.slice(8));
        } else if (event.key === "Enter" || event.key === " ") {
            open_record(date);
        } else {
            return;
        }
        event.preventDefault();
    }

    function on_page_key(event) {
        // (a key the grid took may come from a cell it has since redrawn)
        if (event.defaultPrevented || event.target.closest("#grid, input, textarea, select")) {
            return;
        }
        if (event.key === "Escape" && state.record) {
            close_record();
        } else if (event.key === "PageUp" || event.key === "PageDown") {
            step_month(event.key === "PageUp" ? -1 : 1, 0);
        } else {
            return;
        }
        event.preventDefault();
    }

    function wire() {
        $("prev").addEventListener("click", () => step_month(-1, 0));
        $("next").addEventListener("click", () => step_month(1, 0));
        $("today").addEventListener("click", () => {
            const t = parse_date(today());
            state.selected = today();
            show(t.year, t.month);
        });
        $("jump").addEventListener("change", (e) => {
            const ym = parse_ym(e.target.value);
            if (ym) {
                show(ym.year, ym.month);
            }
        });
        $("monday").addEventListener("change", (e) => {
            state.monday = e.target.checked;
            try {
                localStorage.setItem("zarimek-monday", state.monday ? "1" : "0");
            } catch {
                // storage refused (private mode): the choice lasts this visit
            }
            draw_heads();
            show(state.year, state.month, { address: false });
        });
        $("place").addEventListener("change", (e) => {
            choose_place(e.target.value);
        });
        $("here").addEventListener("click", () => {
            if (!navigator.geolocation) {
                notice("このブラウザーは現在地を教えません。");
                return;
            }
            navigator.geolocation.getCurrentPosition(
                (pos) => choose_place(`${pos.coords.latitude.toFixed(4)},${pos.coords.longitude.toFixed(4)}`),
                (err) => notice(`現在地を得られませんでした: ${err.message}`),
                { timeout: 10000 },
            );
        });
        $("grid").addEventListener("keydown", on_grid_key);
        $("grid").addEventListener("click", (e) => {
            const cell = e.target.closest("td[data-date]");
            if (cell) {
                open_record(cell.dataset.date);
            }
        });
        $("day-close").addEventListener("click", close_record);
        document.addEventListener("keydown", on_page_key);
        $("find-form").addEventListener("submit", (e) => {
            e.preventDefault();
            const expression = $("find-expr").value.trim();
            const from = $("find-from").value.trim();
            const to = $("find-to").value.trim();
            find(expression, from, to);
            const q = new URLSearchParams(location.search);
            q.set("find", expression);
            for (const [key, value] of [["from", from], ["to", to]]) {
                if (value) {
                    q.set(key, value);
                } else {
                    q.delete(key);
                }
            }
            history.replaceState(null, "", `?${q.toString()}`);
        });
        // A found day opens in the page, without a reload.
        $("found").addEventListener("click", (e) => {
            const li = e.target.closest("li[data-find-date]");
            if (!li || e.ctrlKey || e.metaKey || e.shiftKey) {
                return;
            }
            e.preventDefault();
            const d = parse_date(li.dataset.findDate);
            state.record = li.dataset.findDate;
            state.selected = li.dataset.findDate;
            if (show(d.year, d.month)) {
                $("day").focus();
            }
        });
    }

    // The known places in the chooser, 東京 first, and a point of
    // coordinates (the browser's position, or one from the address) after them.
    function fill_places() {
        const select = $("place");
        const places = JSON.parse(state.core.UTF8ToString(state.core._zarimek_places_json()));
        for (const p of places) {
            select.append(new Option(`${p.name}（${p.prefecture}）`, p.name));
        }
    }

    // `remember`: the user chose it here, so a later visit starts with it.
    function choose_place(place, remember = true) {
        const select = $("place");
        if (place && ![...select.options].some((o) => o.value === place)) {
            select.append(new Option(`地点 ${place}`, place));
        }
        select.value = place;
        state.place = place;
        try {
            if (remember) {
                localStorage.setItem("zarimek-place", place);
            }
        } catch {
            // storage refused: the choice lasts this visit
        }
        if (state.year) {
            show(state.year, state.month);
        }
    }

    // The month (and record) the address asks for, its place, and the
    // finder's days.
    function from_address() {
        const q = new URLSearchParams(location.search);
        let place = q.get("place");
        if (place === null) {
            try {
                place = localStorage.getItem("zarimek-place") ?? "";
            } catch {
                place = "";
            }
        }
        choose_place(place, false);
        if (q.has("find")) {
            find(q.get("find"), q.get("from") ?? "", q.get("to") ?? "");
        }
        month_from_address(q);
    }

    function month_from_address(q) {
        const now = parse_date(today());
        if (q.has("date")) {
            const d = parse_date(q.get("date"));
            if (!d) {
                show(now.year, now.month, { address: false });
                notice(`?date=${q.get("date")} は日付 YYYY-MM-DD ではありません。`);
                return;
            }
            state.record = q.get("date");
            state.selected = q.get("date");
            if (show(d.year, d.month, { address: false })) {
                $("day").focus();
            }
            return;
        }
        if (q.has("ym")) {
            const ym = parse_ym(q.get("ym"));
            if (!ym) {
                show(now.year, now.month, { address: false });
                notice(`?ym=${q.get("ym")} は年月 YYYY-MM ではありません。`);
                return;
            }
            show(ym.year, ym.month, { address: false });
            return;
        }
        show(now.year, now.month, { address: false });
    }

    async function start() {
        try {
            state.monday = localStorage.getItem("zarimek-monday") === "1";
        } catch {
            state.monday = false;
        }
        $("monday").checked = state.monday;
        state.core = await ZarimekCore(); // eslint-disable-line no-undef
        state.first = state.core._zarimek_first_year();
        state.last = state.core._zarimek_last_year();
        $("jump").min = `${state.first}-01`;
        $("jump").max = `${state.last}-12`;
        draw_heads();
        fill_places();
        wire();
        from_address();
        performance.mark("zarimek-cells");
        document.documentElement.dataset.ready = "1";
    }

    if ("serviceWorker" in navigator) {
        navigator.serviceWorker.register("sw.js").catch(() => {
            // no offline copy (a file: page, a browser that refuses): the page works online
        });
    }
    start().catch((e) => {
        notice(`暦を読み込めませんでした: ${e}`);
    });
})();
