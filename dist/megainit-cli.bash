# bash completion for megainit-cli: its commands, their options, the values the
# options take (page titles for --use and --page, devices, dialects, encodings,
# formats) and files: settings files (*.avr) where one is read, any file for -o.

# The pages --use ticks, and every page --page shows.
_megainit_cli_titles="PORT 外中断 Timer0 Timer1 Timer2 ADC SPI TWI 模拟比较器 串口通信 看门狗与E2ROM"
_megainit_cli_pages="功能选择 $_megainit_cli_titles 代码浏览 引脚图"

# Sets COMPREPLY to the words of $1 (separated by blanks) that begin with $2.
_megainit_cli_words() {
  mapfile -t COMPREPLY < <(compgen -W "$1" -- "$2")
}

# Files ending in .avr, and directories to descend into.
_megainit_cli_settings_files() {
  mapfile -t COMPREPLY < <(compgen -f -X '!*.avr' -- "$1"; compgen -d -- "$1")
  compopt -o filenames 2>/dev/null
}

_megainit_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local command="" i
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      generate | show | save | check)
        command=${COMP_WORDS[i]}
        break
        ;;
    esac
  done
  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      _megainit_cli_words "--help --version" "$cur"
    else
      _megainit_cli_words "generate show save check" "$cur"
    fi
    return
  fi

  case $prev in
    --use)
      # Comma-separated: complete the title after the last comma.
      local head="" tail=$cur
      if [[ $cur == *,* ]]; then
        head=${cur%,*},
        tail=${cur##*,}
      fi
      _megainit_cli_words "$_megainit_cli_titles" "$tail"
      COMPREPLY=("${COMPREPLY[@]/#/$head}")
      compopt -o nospace 2>/dev/null
      return
      ;;
    --page)
      _megainit_cli_words "$_megainit_cli_pages" "$cur"
      return
      ;;
    --device)
      _megainit_cli_words "M8 M16 M32" "$cur"
      return
      ;;
    --dialect)
      _megainit_cli_words "gcc icc isr" "$cur"
      return
      ;;
    --encoding)
      _megainit_cli_words "utf-8 gbk" "$cur"
      return
      ;;
    --format)
      _megainit_cli_words "text json" "$cur"
      return
      ;;
    --lang)
      _megainit_cli_words "zh en" "$cur"
      return
      ;;
    -o | --output)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      compopt -o filenames 2>/dev/null
      return
      ;;
    --from)
      _megainit_cli_settings_files "$cur"
      return
      ;;
    --xtal | --do)
      return  # a number or an action: nothing to offer
      ;;
  esac

  if [[ $cur == -* ]]; then
    local options="-h --help --device --xtal --use --do --lang"
    case $command in
      generate) options+=" --dialect -o --output --encoding --keep-user-code --force" ;;
      show) options+=" --page --format" ;;
      save) options+=" --dialect --from --defaults" ;;
      check) options+=" --dialect --format" ;;
    esac
    _megainit_cli_words "$options" "$cur"
  else
    _megainit_cli_settings_files "$cur"
  fi
}

complete -F _megainit_cli megainit-cli
