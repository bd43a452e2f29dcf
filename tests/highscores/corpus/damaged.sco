"5","6"
"Jo"hn","1/2/24","2
"unclosed
,,,"x"y,z